#pragma once

#include <string>

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

/// A link button: a press opens its address in the device's browser. Only https:// addresses
/// are opened; any other is refused with a log line.
class GoToURL : public engine::Component {
public:
    /// The address (authored).
    std::string URL;

    /// True when the address went to the browser.
    bool OpenUrl();

    void Awake() override;
    const char* TypeName() const override { return "GoToURL"; }
    static void Describe(engine::TypeDescriptor<GoToURL>& d);
};

}  // namespace game
