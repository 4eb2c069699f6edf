#pragma once

#include <memory>

#include "game/units/poolable.h"

namespace engine {
class AudioClip;
}

namespace game {

/// A positional sound: plays the clip the pool gave it through the sound player on its object
/// (its AudioSource; timed from the clip's length without one) and goes back on the first frame
/// after the clip has ended.
class SoundPoolable : public Poolable {
public:
    void SetSound(std::shared_ptr<engine::AudioClip> sound);
    void SetVolume(float v);
    /// Stops the sound and goes back.
    void OnSoundStopped();

    bool IsPlaying() const;
    const std::shared_ptr<engine::AudioClip>& Clip() const { return clip; }
    float Volume() const { return volume; }

    void OnSpawn() override;
    void Update() override;
    const char* TypeName() const override { return "SoundPoolable"; }
    static void Describe(engine::TypeDescriptor<SoundPoolable>& d);

private:
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 1.0f;
    bool playing = false;
    double startedAt = 0.0;  // real seconds
};

}  // namespace game
