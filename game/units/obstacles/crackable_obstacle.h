#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/render/sprite_handle.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/units/i_destroyable.h"

namespace game {

/// A wall that cracks when hit and falls two seconds later. Cracked, it still blocks and may be
/// hit again: each hit starts another two seconds, and the first to run out brings it down.
class CrackableObstacle : public engine::Component, public IDestroyable {
public:
    /// Seconds of game time from a hit until the wall falls.
    static constexpr float FallDelay = 2.0f;

    /// The picture of the cracked wall (authored).
    engine::SpriteHandle cracked;

    void ObstacleDestroy(int shooterID) override;
    bool IsCracked() const { return isCracked; }
    bool HasFallen() const { return fallen; }

    const char* TypeName() const override { return "CrackableObstacle"; }
    static void Describe(engine::TypeDescriptor<CrackableObstacle>& d);

private:
    engine::Routine FallLater();
    bool isCracked = false;
    bool fallen = false;
};

}  // namespace game
