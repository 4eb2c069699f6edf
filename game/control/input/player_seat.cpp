/*
 * Lets a computer-driven unit stand in for a human player. Start raises the battle's player count,
 * borrows a view and subscribes that view to the body's health and damage events; OnDestroy
 * returns the view and lowers the count again. Driving the unit is left to the separate driver
 * component that AttachDriver adds beside this one.
 */
#include "game/control/input/player_seat.h"

#include "engine/reflect/component_registry.h"
#include "engine/scene/game_object.h"
#include "game/battle/battle_manager.h"
#include "game/battle/controller_ui.h"
#include "game/battle/player_view.h"
#include "game/units/unit.h"
#include "game/units/unit_body.h"
#include "game/units/upgradable_value.h"

namespace game {

void PlayerSeat::Describe(engine::TypeDescriptor<PlayerSeat>& d) {
    d.Field("Seat", &PlayerSeat::Seat);
    d.Field("ShowSticks", &PlayerSeat::ShowSticks);
}
REGISTER_COMPONENT(PlayerSeat);

void PlayerSeat::Start() {
    if (BattleManager* manager = BattleManager::Instance) {
        manager->SetPlayerCount(manager->PlayerCount() + 1);
        counted = true;
    }
    if (ControllerUI* controller = ControllerUI::Instance)
        view = controller->GetAvaliableCamera(gameObject());
    PlayerView* v = view.Get();
    // Without a view the unit stays in play and stays counted; only the display is skipped.
    if (!v) return;
    if (ShowSticks) {
        v->OnInputSetup();
        // The aim marker shows only while a player aims.
        if (engine::GameObject* dot = v->predictingDot.Get()) dot->SetActive(false);
    } else {
        v->ToPcMode();
    }
    UnitBody* body = gameObject()->GetComponent<UnitBody>();
    if (!body) return;
    // The listeners hold a Ref instead of a raw pointer because they are stored on the body and
    // may be called after this component is gone; each one then does nothing.
    engine::Ref<PlayerSeat> self(this);
    auto showHealth = [self] {
        PlayerSeat* seat = self.Get();
        PlayerView* view = seat ? seat->view.Get() : nullptr;
        UnitBody* b = seat ? seat->gameObject()->GetComponent<UnitBody>() : nullptr;
        Unit* data = b ? b->GetUnitData() : nullptr;
        if (!view || !data) return;
        const UpgradableValue* hp = data->GetUpgradableValues()[0];
        view->HealthbarSet(hp->DefaultValue(), hp->Value);
    };
    body->OnUIStatsChanged.AddListener(showHealth);
    body->OnDamageReceived.AddListener([self](float damage) {
        if (PlayerSeat* seat = self.Get())
            if (PlayerView* view = seat->view.Get()) view->TweenDamage(damage);
    });
    // The event reports only later changes, so the bar is filled once by hand.
    showHealth();
}

void PlayerSeat::OnDestroy() {
    if (PlayerView* v = view.Get())
        if (ControllerUI* controller = ControllerUI::Instance) controller->ReturnCamera(v);
    // Lowers the count only if Start raised it. A manager that is itself being destroyed is left
    // alone, so the end of the battle scene is not counted as a player's death.
    if (!counted) return;
    counted = false;
    BattleManager* manager = BattleManager::Instance;
    if (manager && !manager->gameObject()->IsDestroying())
        manager->SetPlayerCount(manager->PlayerCount() - 1);
}

}  // namespace game
