#pragma once

#include "game/control/abstract_move_module.h"

namespace game {

/// Moves by setting the velocity; the velocity stays until the next command or damping.
class MoveModule : public AbstractMoveModule {
public:
    using AbstractMoveModule::AbstractMoveModule;
    void Move(float percent) override;
    void Move() override;
    void MoveTowards(engine::Vector2 dir) override;
};

}  // namespace game
