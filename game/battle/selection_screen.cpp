#include "game/battle/selection_screen.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/battle/game_info.h"
#include "game/battle/team_members_counter.h"
#include "game/battle/unit_selection_manager.h"

namespace game {

void SelectionScreen::Describe(engine::TypeDescriptor<SelectionScreen>& d) {
    d.Field("campaignPanel", &SelectionScreen::campaignPanel);
    d.Field("customPanel", &SelectionScreen::customPanel);
    d.Field("survivalPanel", &SelectionScreen::survivalPanel);
    d.Field("tutorialPanel", &SelectionScreen::tutorialPanel);
    d.Field("mapPanel", &SelectionScreen::mapPanel);
    d.Field("player2Panel", &SelectionScreen::player2Panel);
    d.Field("sidesPanel", &SelectionScreen::sidesPanel);
    d.Field("title", &SelectionScreen::title);
    d.Field("selection", &SelectionScreen::selection);
}
REGISTER_COMPONENT(SelectionScreen);

namespace {
void ShowScreenPart(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.Get()) g->SetActive(shown);
}

const char* KindTitle(GameType t) {
    switch (t) {
        case GameType::Ships: return "Pirates";
        case GameType::Soldiers: return "Airsoft";
        default: return "Tanks";
    }
}

const char* ModeTitle(GameMode m) {
    switch (m) {
        case GameMode::CustomBattle: return "Custom battle";
        case GameMode::Survival: return "Survival";
        case GameMode::Tutorial: return "Training";
        default: return "Campaign";
    }
}
}  // namespace

void SelectionScreen::Awake() {
    const GameMode mode = GameInfo::gameMode;
    const bool dual = GameInfo::playerMode == PlayerMode::Dual;
    ShowScreenPart(campaignPanel, mode == GameMode::Battle);
    ShowScreenPart(customPanel, mode == GameMode::CustomBattle);
    ShowScreenPart(survivalPanel, mode == GameMode::Survival);
    ShowScreenPart(tutorialPanel, mode == GameMode::Tutorial);
    // The campaign plays its level's map.
    ShowScreenPart(mapPanel, mode != GameMode::Battle);
    ShowScreenPart(player2Panel, dual);
    ShowScreenPart(sidesPanel, dual);
    if (UnitSelectionManager* s = selection.Get(); s && !dual) s->player2.Reset();
    if (engine::Text* t = title.Get())
        t->text = std::string(KindTitle(GameInfo::gameType)) + "  -  " + ModeTitle(mode) + (dual ? "  -  2 players" : "");
}

void ButtonStartBattle::Describe(engine::TypeDescriptor<ButtonStartBattle>& d) {
    d.Base<ButtonGotoScene>();
    d.Field("selection", &ButtonStartBattle::selection);
    d.Field("teams", &ButtonStartBattle::teams);
}
REGISTER_COMPONENT(ButtonStartBattle);

void ButtonStartBattle::Click() {
    if (UnitSelectionManager* s = selection.Get()) s->AcceptSelection();
    if (GameInfo::gameMode == GameMode::CustomBattle)
        if (TeamMembersManager* t = teams.Get()) t->ApplyChanges();
    ButtonGotoScene::Click();
}

}  // namespace game
