#pragma once

#include <memory>

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class Template;
}

namespace game {

/// Base of the plain menu buttons: Click runs when the Button on the object is clicked.
class ChoiceButton : public engine::Component {
public:
    virtual void Click() = 0;
    void Awake() override;
};

/// Opens a panel (the settings) through the popup manager, when there is one.
class ButtonSettings : public ChoiceButton {
public:
    std::shared_ptr<engine::Template> popup;
    void Click() override;
    const char* TypeName() const override { return "ButtonSettings"; }
    static void Describe(engine::TypeDescriptor<ButtonSettings>& d);
};

}  // namespace game
