#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

class PlayerView;

/// Puts a computer player in a human player's seat (headless simulations): the unit's driver is
/// a computer player, while this component makes the unit count as the human player for the
/// battle's rules (the player count, hence the respawn panel and the defeat) and lends it the
/// player's view, so a watched run follows it.
class PlayerSeat : public engine::Component {
public:
    int Seat = 0;
    /// The view keeps the touch form (sticks, bars, the unit's outline) rather than the desktop
    /// one: a battle picture shows what a phone player sees while the computer plays the seat.
    bool ShowSticks = false;
    engine::Ref<PlayerView> view;

    void Start() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "PlayerSeat"; }
    static void Describe(engine::TypeDescriptor<PlayerSeat>& d);

private:
    bool counted = false;
};

}  // namespace game
