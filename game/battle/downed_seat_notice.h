#pragma once

#include <array>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

/// On a split screen, the half of a player whose unit is gone says what happens next: the ally
/// fights on (allies), or the battle goes on without that player (opponents), instead of an
/// empty spot.
class DownedSeatNotice : public engine::Component {
public:
    /// The notices over the left and the right half, hidden while their player fights.
    engine::Ref<engine::Text> left;
    engine::Ref<engine::Text> right;

    /// Whether the notice of a half (0 left, 1 right) is up.
    bool Shown(int half) const;

    void Start() override;
    void LateUpdate() override;
    const char* TypeName() const override { return "DownedSeatNotice"; }
    static void Describe(engine::TypeDescriptor<DownedSeatNotice>& d);

private:
    /// The half's view has been lent to a unit at least once (so a free view means a loss).
    std::array<bool, 2> fought{};
};

}  // namespace game
