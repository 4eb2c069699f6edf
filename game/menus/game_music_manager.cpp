/*
 * Starts and stops the looped menu music from two inputs: the settings record, through Render, and
 * scene changes, through OnSceneChanged. Each input stores its state in isSoundOn or inBattle, so
 * either can decide with the other's latest value. Instance marks the one manager allowed to touch
 * the music; the others return early.
 */
#include "game/menus/game_music_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/audio_clip.h"
#include "engine/scene/game_object.h"
#include "game/persistence/settings_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/runtime/global_game_event_system.h"

namespace game {

GameMusicManager* GameMusicManager::Instance = nullptr;

void GameMusicManager::Describe(engine::TypeDescriptor<GameMusicManager>& d) {
    d.Field("stereo", &GameMusicManager::stereo);
    d.Field("volume", &GameMusicManager::volume);
}
REGISTER_COMPONENT(GameMusicManager);

GameMusicManager::~GameMusicManager() { Leave(); }

void GameMusicManager::Awake() {
    // A later manager neither listens nor follows the settings while one is live.
    if (Instance) return;
    Instance = this;
    if (auto* events = gameObject()->GetComponent<GlobalGameEventSystem>()) {
        engine::Ref<GameMusicManager> self(this);
        events->OnSceneChanged.AddListener([self](const std::string& name) {
            if (GameMusicManager* m = self.Get()) m->OnSceneChanged(name);
        });
    }
    SynchronizersBase* holder = SynchronizersBase::Instance;
    // SetSynchronizer redraws at once; without settings Render is called directly and treats the
    // music as allowed.
    if (holder && holder->settingsSynchronizer)
        SetSynchronizer(holder->settingsSynchronizer);
    else
        Render();
}

void GameMusicManager::OnDestroy() {
    AbstractDataViewer::OnDestroy();
    Leave();
}

// Reached from both OnDestroy and the destructor; clearing Instance makes the second call do
// nothing.
void GameMusicManager::Leave() {
    if (Instance != this) return;
    Instance = nullptr;
    engine::Music::Stop();
}

void GameMusicManager::Render() {
    if (Instance != this) return;
    auto* settings = static_cast<SettingsSynchronizer*>(synchronizer);
    isSoundOn = !settings || (settings->GetData().IsSoundOn && settings->GetData().IsMusicOn);
    if (!isSoundOn)
        engine::Music::Stop();
    else if (!inBattle && !IsPlaying())
        Play();
}

void GameMusicManager::OnSceneChanged(const std::string& sceneName) {
    if (Instance != this) return;
    inBattle = sceneName == "BattleScene";
    if (inBattle)
        engine::Music::Stop();
    else if (isSoundOn && !IsPlaying())
        Play();
}

// Another clip playing counts as not playing, so Play can replace it.
bool GameMusicManager::IsPlaying() const {
    return engine::Music::IsPlaying() && engine::Music::Current() == stereo;
}

void GameMusicManager::Play() {
    if (stereo) engine::Music::Play(stereo, true, volume);
}

}  // namespace game
