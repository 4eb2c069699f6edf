/*
 * Prepares the selection screen from the choices already held in GameInfo and, at the start
 * button, commits what was picked. SelectionScreen::Awake switches the panels and composes the
 * title; ButtonStartBattle::Click later hands the selection on and then changes scene. Each finds
 * its managers through described references, and an unset one is passed over.
 */
#include "game/battle/selection_screen.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/battle/game_info.h"
#include "game/battle/team_members_counter.h"
#include "game/battle/unit_selection_manager.h"
#include "game/menus/menu_texts.h"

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
// An unset reference is skipped, so a layout may do without some of the panels.
void ShowScreenPart(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.Get()) g->SetActive(shown);
}

std::string KindTitle(GameType t) {
    switch (t) {
        case GameType::Ships:
            return MenuTexts::Translate("Games", "Label.Ships");
        case GameType::Soldiers:
            return MenuTexts::Translate("Games", "Label.Soldiers");
        default:
            return MenuTexts::Translate("Games", "Label.Tanks");
    }
}

std::string ModeTitle(GameMode m) {
    switch (m) {
        case GameMode::CustomBattle:
            return MenuTexts::Translate("Modes", "Label.Custom");
        case GameMode::Survival:
            return MenuTexts::Translate("Modes", "Label.Survival");
        case GameMode::Tutorial:
            return MenuTexts::Translate("Modes", "Label.Tutorial");
        // GameMode::Battle lands here along with any value not listed, so the title never lacks
        // its mode part.
        default:
            return MenuTexts::Translate("Modes", "Label.Campaign");
    }
}
}  // namespace

// The mode panels exclude one another because each is shown or hidden by comparing the same mode;
// the two-player parts depend on the player count alone.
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
    // Only the manager's reference is cleared here; the selector's panel was hidden just above.
    // With two players the reference stays.
    if (UnitSelectionManager* s = selection.Get(); s && !dual) s->player2.Reset();
    // Ships in survival with two players gives three translated parts joined by dashes; with one
    // player the third part and its dash are left out.
    if (engine::Text* t = title.Get())
        t->text = KindTitle(GameInfo::gameType) + "  -  " + ModeTitle(mode) +
                  (dual ? "  -  " + MenuTexts::Translate("Menu", "Button.2Players") : std::string());
}

void ButtonStartBattle::Describe(engine::TypeDescriptor<ButtonStartBattle>& d) {
    d.Base<ButtonGotoScene>();
    d.Field("selection", &ButtonStartBattle::selection);
    d.Field("teams", &ButtonStartBattle::teams);
}
REGISTER_COMPONENT(ButtonStartBattle);

// The order matters: the selection, then the custom forces, are settled while this scene's
// managers still exist, and the base click that leaves the scene comes last. Outside a custom
// battle the forces are not applied, even if a teams manager is bound.
void ButtonStartBattle::Click() {
    if (UnitSelectionManager* s = selection.Get()) s->AcceptSelection();
    if (GameInfo::gameMode == GameMode::CustomBattle)
        if (TeamMembersManager* t = teams.Get()) t->ApplyChanges();
    ButtonGotoScene::Click();
}

}  // namespace game
