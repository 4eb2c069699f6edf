/*
 * Plays interface sounds through one audio source reached by the static Instance. The first
 * instance to wake claims that role and finds or adds its source; Click and other sounds all pass
 * through Play.
 */
#include "game/ui_fx/ui_fx_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/audio_clip.h"
#include "engine/scene/game_object.h"

namespace game {

UiFxManager* UiFxManager::Instance = nullptr;

void UiFxManager::Describe(engine::TypeDescriptor<UiFxManager>& d) { d.Field("click", &UiFxManager::click); }
REGISTER_COMPONENT(UiFxManager);

UiFxManager::~UiFxManager() {
    if (Instance == this) Instance = nullptr;
}

void UiFxManager::Awake() {
    // A later instance stops here, without fetching or adding an audio source.
    if (Instance) return;
    Instance = this;
    stereo = gameObject()->GetComponent<engine::AudioSource>();
    if (!stereo) stereo = gameObject()->AddComponent<engine::AudioSource>();
}

// Both this and the destructor clear the pointer, whichever comes first, and leave it alone when
// another instance holds it.
void UiFxManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// A missing source or a null sound is silently skipped, so Click needs no check of its own.
void UiFxManager::Play(const std::shared_ptr<engine::AudioClip>& sound) {
    if (engine::AudioSource* s = stereo.Get(); s && sound) s->PlayOneShot(sound);
}

void UiFxManager::Click() { Play(click); }

}  // namespace game
