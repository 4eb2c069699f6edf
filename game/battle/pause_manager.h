#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {

class ButtonPause;

/// The pause state of the battle scene: game time stopped, the pause buttons hidden and, for a
/// player's pause, the pause menu shown. The respawn panel and the end of the battle stop the
/// game the same way without the menu. Real-time waits go on while paused.
class PauseManager : public engine::Component {
public:
    /// The manager of the loaded scene.
    static PauseManager* Instance;

    /// Buttons hidden while paused.
    std::vector<engine::Ref<ButtonPause>> allButtons;
    /// The pause menu, a hidden child made from MenuPauseTemplate (or the asset container's
    /// MenuPause) before the first frame.
    engine::Ref<engine::GameObject> PauseMenu;
    /// The pause menu's template; the asset container's when not authored.
    std::shared_ptr<engine::Template> MenuPauseTemplate;

    bool GameIsPaused() const { return _gameIsPaused; }
    /// The respawn panel or the result screen has stopped the game: only they may let it go.
    bool GameIsHeld() const { return _gameIsHeld; }

    /// Hides the pause buttons, shows the menu when asked (and present), stops game time.
    /// Refused while the game is held.
    void Pause(bool createPanel);
    /// Shows the pause buttons, hides the menu, sets game time running. Does nothing while the
    /// game is held.
    void Resume();
    void SetPause(bool state);
    /// Stopping without the menu (respawn panel, end of battle), which holds the game until
    /// StopGame(false) lets it go and resumes.
    void StopGame(bool state);
    /// Shows or hides every registered pause button.
    void SetActiveAll(bool state);
    /// Adds a button to hide while paused.
    void Register(ButtonPause* button);
    /// Forgets a button (the pause button of the layout not in use).
    void Unregister(ButtonPause* button);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "PauseManager"; }
    static void Describe(engine::TypeDescriptor<PauseManager>& d);

private:
    bool _gameIsPaused = false;
    bool _gameIsHeld = false;
};

}  // namespace game
