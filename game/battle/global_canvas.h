#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class RespawnManager;

/// The battle scene's shared interface: the split-screen line, the pause buttons of both layouts,
/// the level label, the campaign stage strip, the respawn panel and the end menu. It answers the
/// battle's calls for them (BattleHooks) while it lives.
class GlobalCanvas : public engine::Component {
public:
    static GlobalCanvas* Instance;

    /// Found by name among the children when created: "ButtonPause1", "ButtonPause2",
    /// "ScreenSplitter", "LevelLabel".
    engine::Ref<engine::GameObject> buttonPause1;
    engine::Ref<engine::GameObject> buttonPause2;
    engine::Ref<engine::GameObject> splitter;
    engine::Ref<engine::Text> levelLabel;
    /// The campaign stage strip (authored).
    engine::Ref<engine::GameObject> stageGroup;
    /// The respawn panel (authored).
    engine::Ref<RespawnManager> RespawnPanel;
    /// The end menu holding the result screen (authored).
    engine::Ref<engine::GameObject> EndMenu;

    /// Sets the stage strip's level; the selection-screen code fills it (its strip component
    /// lives there).
    static std::function<void(engine::GameObject* strip, int level)> SetStageLevel;

    virtual void SinglePlayerMode();
    virtual void TwoPlayerMode();
    void ShowLevelLabel(const std::string& label);
    void ShowStageGroup(int level);
    /// Switches the respawn panel on and opens its countdown.
    void ShowRespawnPanel();
    /// Shows or hides both pause buttons.
    void SetUIActive(bool state);
    /// Shows the end menu and stops the game without the pause menu.
    void EndBattle();

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "GlobalCanvas"; }
    static void Describe(engine::TypeDescriptor<GlobalCanvas>& d);
};

}  // namespace game
