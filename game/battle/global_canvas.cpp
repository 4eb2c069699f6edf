/*
 * Shows and hides the shared panels of the battle scene and connects them to BattleHooks. Awake
 * finds the named children, hides the strip, the end menu and the respawn panel, and fills four
 * hooks; OnDestroy empties those hooks again. The two layout methods choose between the pause
 * buttons, and EndBattle fills the result screen before it stops the game.
 */
#include "game/battle/global_canvas.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/battle_results.h"
#include "game/battle/button_pause.h"
#include "game/battle/pause_manager.h"
#include "game/battle/respawn_manager.h"
#include "game/battle/result_summary.h"

namespace game {

GlobalCanvas* GlobalCanvas::Instance = nullptr;
std::function<void(engine::GameObject*, int)> GlobalCanvas::SetStageLevel;

void GlobalCanvas::Describe(engine::TypeDescriptor<GlobalCanvas>& d) {
    d.Field("stageGroup", &GlobalCanvas::stageGroup);
    d.Field("RespawnPanel", &GlobalCanvas::RespawnPanel);
    d.Field("EndMenu", &GlobalCanvas::EndMenu);
}
REGISTER_COMPONENT(GlobalCanvas);

namespace {
// Searches depth first and returns the first match, or null; the root's own name is not tested. A
// match deep inside the first child wins over a direct child that comes later, so the names Awake
// looks for should be unique under the canvas.
engine::GameObject* FindDeep(engine::GameObject* root, const std::string& name) {
    for (const auto& child : root->Children()) {
        if (child->name == name) return child.get();
        if (engine::GameObject* found = FindDeep(child.get(), name)) return found;
    }
    return nullptr;
}

// Compares the object's own switch, not its state in the hierarchy, so an inactive parent does not
// affect the test. Null objects are skipped, and SetActive is called only on a real change.
void Show(engine::GameObject* o, bool shown) {
    if (o && o->IsActiveSelf() != shown) o->SetActive(shown);
}

// The pause button of the other layout stays hidden: the pause manager must not bring it back
// when the game resumes.
void UsePauseButton(engine::GameObject* o, bool used) {
    Show(o, used);
    PauseManager* manager = PauseManager::Instance;
    ButtonPause* button = o ? o->GetComponent<ButtonPause>() : nullptr;
    if (!manager || !button) return;
    // Only a button marked DeactivateOnPause is registered, while an unused one is unregistered
    // whatever its mark. Without a pause manager or a ButtonPause component, only the visibility
    // has changed by this point.
    if (used && button->DeactivateOnPause) manager->Register(button);
    if (!used) manager->Unregister(button);
}
}  // namespace

void GlobalCanvas::Awake() {
    Instance = this;
    splitter = FindDeep(gameObject(), "ScreenSplitter");
    if (engine::GameObject* label = FindDeep(gameObject(), "LevelLabel"))
        levelLabel = label->GetComponent<engine::Text>();
    buttonPause1 = FindDeep(gameObject(), "ButtonPause1");
    buttonPause2 = FindDeep(gameObject(), "ButtonPause2");
    Show(stageGroup.Get(), false);
    Show(EndMenu.Get(), false);
    if (RespawnManager* panel = RespawnPanel.Get()) Show(panel->gameObject(), false);

    // The hooks are called long after Awake returns, so each one captures a Ref and tests it on
    // every call; an empty Ref turns the call into nothing.
    engine::Ref<GlobalCanvas> self(this);
    BattleHooks::ShowLevelLabel = [self](const std::string& text) {
        if (GlobalCanvas* c = self.Get()) c->ShowLevelLabel(text);
    };
    BattleHooks::ShowStageGroup = [self](int level) {
        if (GlobalCanvas* c = self.Get()) c->ShowStageGroup(level);
    };
    BattleHooks::ShowRespawnPanel = [self] {
        if (GlobalCanvas* c = self.Get()) c->ShowRespawnPanel();
    };
    BattleHooks::EndBattle = [self] {
        if (GlobalCanvas* c = self.Get()) c->EndBattle();
    };
}

void GlobalCanvas::OnDestroy() {
    // A newer canvas may already have taken Instance and the hooks in its own Awake. The older one
    // must then leave them alone, or it would disconnect its successor.
    if (Instance != this) return;
    Instance = nullptr;
    BattleHooks::ShowLevelLabel = nullptr;
    BattleHooks::ShowStageGroup = nullptr;
    BattleHooks::ShowRespawnPanel = nullptr;
    BattleHooks::EndBattle = nullptr;
}

void GlobalCanvas::SinglePlayerMode() {
    Show(splitter.Get(), false);
    UsePauseButton(buttonPause1.Get(), true);
    UsePauseButton(buttonPause2.Get(), false);
}

void GlobalCanvas::TwoPlayerMode() {
    Show(splitter.Get(), true);
    UsePauseButton(buttonPause1.Get(), false);
    UsePauseButton(buttonPause2.Get(), true);
}

void GlobalCanvas::ShowLevelLabel(const std::string& label) {
    engine::Text* text = levelLabel.Get();
    if (!text) return;
    Show(text->gameObject(), true);
    text->text = label;
}

void GlobalCanvas::ShowStageGroup(int level) {
    engine::GameObject* strip = stageGroup.Get();
    if (!strip) return;
    Show(strip, true);
    // SetStageLevel may still be empty, and calling an empty std::function throws. The strip is
    // shown either way.
    if (SetStageLevel) SetStageLevel(strip, level);
}

// The panel is switched on before ReInit, so the countdown opens on an active object.
void GlobalCanvas::ShowRespawnPanel() {
    RespawnManager* panel = RespawnPanel.Get();
    if (!panel) return;
    Show(panel->gameObject(), true);
    panel->ReInit();
}

// Changes visibility only: registration with the pause manager stays as the layout method left it.
void GlobalCanvas::SetUIActive(bool state) {
    Show(buttonPause1.Get(), state);
    Show(buttonPause2.Get(), state);
}

void GlobalCanvas::EndBattle() {
    engine::GameObject* menu = EndMenu.Get();
    Show(menu, true);
    // Filled now, before the frame is drawn: the empty template must never show.
    if (menu) {
        if (auto* counter = menu->GetComponent<BattleStatsCounter>()) counter->_Start();
        if (auto* summary = menu->GetComponent<ResultSummary>()) summary->Render();
    }
    // Comes after the menu is filled, and also runs when there is no menu, so the game stops in
    // both cases.
    if (PauseManager* pause = PauseManager::Instance) pause->StopGame(true);
}

}  // namespace game
