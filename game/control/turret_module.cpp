/*
 * Passes an aim point or a direction on to each cannon whose reference still resolves, and answers
 * for the whole group with one sight test.
 */
#include "game/control/turret_module.h"

#include "engine/scene/game_object.h"
#include "game/control/line_of_fire.h"
#include "game/units/cannon_body.h"

namespace game {

TurretModule::TurretModule(std::vector<engine::Ref<CannonBody>> turrets_, std::vector<int> opponents,
                           float offset_)
    : turrets(std::move(turrets_)), offset(offset_), OpponentTeamsNumbers(std::move(opponents)) {}

void TurretModule::RotateTurret(const engine::GameObject* t) {
    for (auto& cannon : turrets)
        if (CannonBody* c = cannon.Get()) c->RotateTowards(t, 0.0f);
}

void TurretModule::RotateTurret(float x, float y) {
    for (auto& cannon : turrets)
        if (CannonBody* c = cannon.Get()) c->RotateTowards(x, y, 0.0f);
}

bool TurretModule::SeeTarget(const engine::GameObject* t) const {
    if (!t || turrets.empty()) return false;
    // The front entry alone decides: when its reference no longer resolves the answer is false,
    // and the later entries are not tried.
    CannonBody* first = turrets.front().Get();
    if (!first) return false;
    return LineOfFire::Clear(first->transform().GetPosition(), t->transform.GetPosition(), SightLength,
                             OpponentTeamsNumbers);
}

}  // namespace game
