#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

/// The close button of a panel that has no behaviour of its own (the settings panel): a click
/// closes the window or panel the button sits in.
class PopupCloseButton : public engine::Component {
public:
    void Awake() override;
    const char* TypeName() const override { return "PopupCloseButton"; }
    static void Describe(engine::TypeDescriptor<PopupCloseButton>& d);
};

}  // namespace game
