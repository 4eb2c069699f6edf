#pragma once

#include "game/control/abstract_move_module.h"

namespace game {

/// Moves by pushing with a continuous force, so the unit drifts (ships).
class ForceMoveModule : public AbstractMoveModule {
public:
    using AbstractMoveModule::AbstractMoveModule;
    void Move(float percent) override;
    void Move() override;
    void MoveTowards(engine::Vector2 dir) override;
};

}  // namespace game
