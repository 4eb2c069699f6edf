// The battle manager's dealings with unit bodies: the id lookup, kill credit and the listeners of
// the human players' units.
#include "engine/scene/game_object.h"
#include "game/battle/battle_manager.h"
#include "game/battle/listen.h"
#include "game/battle/team.h"
#include "game/control/control_type.h"
#include "game/control/input/player_seat.h"
#include "game/persistence/statistics_diplomat.h"
#include "game/units/unit_body.h"

namespace game {

game::UnitBody* BattleManager::GetUnitByID(int id) const {
    for (Team* team : AllTeams) {
        if (!team) continue;
        for (const auto& unit : team->TeamList) {
            engine::GameObject* object = unit.Get();
            if (!object) continue;
            game::UnitBody* body = object->GetComponent<game::UnitBody>();
            if (body && body->ID == id) return body;
        }
    }
    return nullptr;
}

void BattleManager::CreditKillForUnit(int id, ControlType* victim) {
    // A computer player in a human's seat counts as that player, in its deaths as in its kills.
    const bool playersUnit =
        victim && (victim->IsPlayerInput() || victim->gameObject()->GetComponent<PlayerSeat>() != nullptr);
    if (playersUnit) StatisticsDiplomat::AddTimesDead();
    game::UnitBody* killer = GetUnitByID(id);
    if (!killer) return;
    killer->OnKillCredited.Invoke();
    killer->Kills += 1;
}

void BattleManager::AttachPlayerListeners(engine::GameObject* unit) {
    if (!unit) return;
    game::UnitBody* body = unit->GetComponent<game::UnitBody>();
    if (!body) return;
    engine::Ref<BattleManager> self(this);
    Listen(body->OnKillCredited, [self] {
        if (BattleManager* manager = self.Get()) manager->CreditPlayerKill();
    });
    Listen(body->OnDamageReceived, [self](float damage) {
        if (BattleManager* manager = self.Get()) manager->OnPlayerDamageGet(damage);
    });
}

}  // namespace game
