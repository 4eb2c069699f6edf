/*
 * Plays one clip for each trip out of the pool. SetSound and SetVolume only store their values, so
 * they have to be called before OnSpawn, which hands both to the AudioSource and starts it. Update
 * then asks IsPlaying and returns the object once the answer is false.
 */
#include "game/units/sound_poolable.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/reflect/component_registry.h"
#include "engine/resources/audio_clip.h"

namespace game {

void SoundPoolable::SetSound(std::shared_ptr<engine::AudioClip> sound) { clip = std::move(sound); }

void SoundPoolable::SetVolume(float v) { volume = v; }

void SoundPoolable::OnSpawn() {
    playing = true;
    startedAt = engine::Time::realtimeSinceStartup;
    if (auto* source = gameObject()->GetComponent<engine::AudioSource>()) {
        source->clip = clip;
        source->volume = volume;
        source->Play();
    }
}

bool SoundPoolable::IsPlaying() const {
    // Without a clip the object goes back on its first Update.
    if (!playing || !clip) return false;
    // The sound player on the template keeps the time when there is one.
    if (auto* source = gameObject()->GetComponent<engine::AudioSource>()) return source->isPlaying();
    // A clip of 2 seconds started at 10.0 ends at 12.0.
    return engine::Time::realtimeSinceStartup - startedAt < clip->length;
}

void SoundPoolable::Update() {
    if (!IsPlaying()) ReturnToPool();
}

void SoundPoolable::OnSoundStopped() {
    playing = false;
    if (auto* source = gameObject()->GetComponent<engine::AudioSource>()) source->Stop();
    ReturnToPool();
}

void SoundPoolable::Describe(engine::TypeDescriptor<SoundPoolable>& d) { d.Base<Poolable>(); }

REGISTER_COMPONENT(SoundPoolable);

}  // namespace game
