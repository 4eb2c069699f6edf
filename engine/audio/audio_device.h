#pragma once

#include <memory>

namespace engine {

class AudioClip;

/// Where sounds are heard. The base plays nothing and never fails (headless, or no sound card);
/// the SDL backend installs a mixer-backed one. Voices are numbered by the device; 0 is none.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Starts a sound; answers its voice number (the null device still numbers its voices).
    virtual int PlayVoice(const AudioClip& clip, float volume, bool loop);
    virtual void StopVoice(int voice) {}
    virtual void SetVoiceVolume(int voice, float volume) {}
    virtual void PauseVoice(int voice, bool paused) {}
    virtual void PlayMusic(const AudioClip& clip, float volume, bool loop) {}
    virtual void StopMusic() {}
    virtual void SetMusicVolume(float volume) {}
    /// The listener's overall volume and pause, applied over every voice and the music.
    virtual void SetMasterVolume(float volume) {}
    virtual void SetPaused(bool paused) {}
    virtual bool IsReal() const { return false; }

    /// The installed device (the silent one when none is).
    static AudioDevice& Current();
    static void Install(std::unique_ptr<AudioDevice> device);
    /// Back to silence (the backend calls this when it shuts down).
    static void Uninstall();

private:
    int nextVoice = 1;
};

/// The ears of the scene: one overall volume and a pause for every sound.
class AudioListener {
public:
    static float volume();
    static void SetVolume(float value);
    static bool pause();
    static void SetPause(bool value);
};

}  // namespace engine
