/*
 * Ties a player-driven unit to the battle around it. StartUp raises the battle's player count and
 * borrows a view, and destruction hands the view back and lowers the count. The view is stored by
 * the derived class behind the two playerView overloads, so the methods here ask for it again when
 * they need it and cope with null.
 */
#include "game/control/input/player_input_core.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/battle/battle_manager.h"
#include "game/battle/controller_ui.h"
#include "game/battle/player_view.h"
#include "game/units/unit.h"
#include "game/units/unit_body.h"
#include "game/units/upgradable_value.h"

namespace game {

void PlayerInputCore::StartUp() {
    ControlType::StartUp();
    if (BattleManager* manager = BattleManager::Instance) {
        manager->SetPlayerCount(manager->PlayerCount() + 1);
        // Remembers that this driver raised the count, so DestroyStep lowers it only in that case;
        // a unit destroyed before it started changes nothing.
        counted = true;
    }
    PlayerView* view =
        ControllerUI::Instance ? ControllerUI::Instance->GetAvaliableCamera(gameObject()) : nullptr;
    // With no free view, null is stored and UpdateUI still runs, so UpdateUI must cope with a
    // missing view.
    playerView(view);
    if (PlayerView* v = playerView()) v->OnInputSetup();
    UpdateUI();
}

bool PlayerInputCore::IsViewExists() {
    if (playerView()) return true;
    engine::Debug::LogWarning("There is no view for player, unit deleted!");
    if (engine::Engine* world = engine::Engine::Current()) world->Destroy(gameObject());
    return false;
}

void PlayerInputCore::ShowHealth() {
    PlayerView* view = playerView();
    UnitBody* body = GetUnitBody();
    Unit* data = body ? body->GetUnitData() : nullptr;
    if (!view || !data) return;
    const UpgradableValue* hp = data->GetUpgradableValues()[0];
    view->HealthbarSet(hp->DefaultValue(), hp->Value);
}

void PlayerInputCore::OnDestroy() { DestroyStep(); }

void PlayerInputCore::DestroyStep() {
    if (PlayerView* view = playerView())
        if (ControllerUI* controller = ControllerUI::Instance) controller->ReturnCamera(view);
    if (!counted) return;
    counted = false;
    BattleManager* manager = BattleManager::Instance;
    // When the whole battle scene goes, the manager goes too: no death to report then.
    if (manager && !manager->gameObject()->IsDestroying())
        manager->SetPlayerCount(manager->PlayerCount() - 1);
}

}  // namespace game
