#pragma once

#include <memory>
#include <string>

#include "engine/reflect/reflect_fwd.h"
#include "game/menus/abstract_data_viewer.h"

namespace engine {
class AudioClip;
}

namespace game {

class SettingsSynchronizer;

/// Plays the menu music while the settings let it (sound and music both on) and silences it in
/// battle. It lives on the first scene's persistent object; only the first one plays. Without an
/// audio device the music is silent and its state still follows the settings.
class GameMusicManager : public AbstractDataViewer {
public:
    ~GameMusicManager() override;

    /// The live manager, or nullptr.
    static GameMusicManager* Instance;
    /// The music (authored clip), looped.
    std::shared_ptr<engine::AudioClip> stereo;
    /// Whether the settings let the music sound; true until the settings are read.
    bool isSoundOn = true;
    /// The music volume, 0..1 (authored).
    float volume = 0.6f;

    /// Follows the settings: stops the music when they turn it off, starts it when they turn it on.
    void Render() override;
    /// The new scene's name: the battle stops the music, any other scene restarts it when allowed.
    void OnSceneChanged(const std::string& sceneName);
    /// Whether the music sounds now.
    bool IsPlaying() const;

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "GameMusicManager"; }
    static void Describe(engine::TypeDescriptor<GameMusicManager>& d);

private:
    void Play();
    void Leave();
    bool inBattle = false;
};

}  // namespace game
