#pragma once

#include <string>
#include <vector>

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

/// Gives each starter unit its first card, once: when it comes alive, every listed definition the
/// player does not own yet gets one card and is saved. Needs the collection loaded first; on the
/// holder's object it comes after it, and its cards land with the first start's defaults.
class GameInitializer : public engine::Component {
public:
    /// FileNames of the starter definitions, in order.
    std::vector<std::string> unlockedUnits;

    void Awake() override;
    const char* TypeName() const override { return "GameInitializer"; }
    static void Describe(engine::TypeDescriptor<GameInitializer>& d);
};

}  // namespace game
