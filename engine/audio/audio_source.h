#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {

class AudioClip;

/// A sound player on a scene object. Its timing runs on real time from the clip lengths, so
/// isPlaying answers the same headless, without a sound card, or with one. No clip (a missing
/// file, which the resource loader has already reported) plays silence. Disabling or destroying the object
/// stops its sounds.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    /// Playback speed (the mixer plays at 1; timing honours it).
    float pitch = 1.0f;
    bool loop = false;
    /// Plays the clip whenever the object becomes active (pooled sound objects rely on this).
    bool playOnAwake = true;
    bool mute = false;

    void Play();
    /// Plays a sound once over whatever this source plays; the clip and loop are untouched.
    void PlayOneShot(const std::shared_ptr<AudioClip>& sound, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    /// The clip or a one-shot sound is still sounding.
    bool isPlaying() const;
    /// Seconds into the clip.
    float time() const;

    const char* TypeName() const override { return "AudioSource"; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    ~AudioSource() override;
    static void Describe(TypeDescriptor<AudioSource>& d);

private:
    struct Voice {
        int id = 0;
        double start = 0.0;  // real time
        float length = 0.0f;
        bool looping = false;
        float volumeScale = 1.0f;
    };
    bool Alive(const Voice& v) const;
    float Loudness(float scale) const;
    void StopAll();

    Voice main;
    bool mainPlaying = false;
    bool paused = false;
    double pausedAt = 0.0;
    std::vector<Voice> shots;
    float appliedVolume = -1.0f;
};

/// Background music: one track at a time, looping unless told otherwise.
class Music {
public:
    static void Play(const std::shared_ptr<AudioClip>& clip, bool loop = true, float volume = 1.0f);
    static void Stop();
    static bool IsPlaying();
    static void SetVolume(float volume);
    static float GetVolume();
    static std::shared_ptr<AudioClip> Current();
};

}  // namespace engine
