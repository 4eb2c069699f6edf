/*
 * Plays sound effects and music through SDL_mixer behind the AudioDevice interface.
 * InstallAudioDevice opens the audio output and only then installs the device, whose destructor
 * closes it again; a failure on the way leaves the current device in place. Clips are loaded on
 * first use and cached by file name, and a playing effect is controlled through the number
 * PlayVoice returned.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/resources/audio_clip.h"
#include "engine/sdl/window.h"

namespace engine::sdl {
namespace {

constexpr int Channels = 32;

// Clamps to 0..1 before scaling to SDL_mixer's 0..128, so 0.5 gives 64 and 1.7 gives 128.
int MixVolume(float v) { return int(std::lround(Mathf::Clamp01(v) * MIX_MAX_VOLUME)); }

/// Sounds through SDL_mixer: one mixer channel per voice; a voice number carries its channel and
/// a generation, so stopping an old voice never cuts the sound that took its channel since.
class MixerDevice : public AudioDevice {
public:
    ~MixerDevice() override {
        // Playback stops before the cached sounds are freed, and they are freed before the mixer
        // closes; the last call balances the SDL_InitSubSystem in InstallAudioDevice.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [k, c] : chunks)
            if (c) Mix_FreeChunk(c);
        for (auto& [k, m] : tracks)
            if (m) Mix_FreeMusic(m);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int PlayVoice(const AudioClip& clip, float volume, bool loop) override {
        Mix_Chunk* chunk = Chunk(clip);
        if (!chunk) return 0;
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0 || channel >= Channels) return 0;  // every channel busy: this one is dropped
        // A channel keeps the volume of the sound before, so each new voice sets its own.
        Mix_Volume(channel, MixVolume(volume));
        // Generation 2 on channel 5 gives 2 * 32 + 5 + 1 = 70, and Channel() gets back (70 - 1) %
        // 32 = 5. The generation starts at 1, which leaves 0 to mean that nothing was played.
        int id = ++generation * Channels + channel + 1;
        voices[size_t(channel)] = id;
        return id;
    }
    void StopVoice(int voice) override {
        if (int ch = Channel(voice); ch >= 0) Mix_HaltChannel(ch);
    }
    void SetVoiceVolume(int voice, float volume) override {
        if (int ch = Channel(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
    }
    void PauseVoice(int voice, bool paused) override {
        if (int ch = Channel(voice); ch >= 0) paused ? Mix_Pause(ch) : Mix_Resume(ch);
    }
    void PlayMusic(const AudioClip& clip, float volume, bool loop) override {
        auto it = tracks.find(clip.file);
        Mix_Music* m = nullptr;
        if (it != tracks.end()) {
            m = it->second;
        } else {
            m = Mix_LoadMUS(clip.file.c_str());
            if (!m)
                Debug::LogWarning("Music could not be loaded: '" + clip.file + "' (" + Mix_GetError() + ")");
            // A failed load is kept as null too, so the file is neither tried nor warned about
            // again.
            tracks[clip.file] = m;
        }
        if (!m) return;
        Mix_VolumeMusic(MixVolume(volume));
        // Music counts plays where Mix_PlayChannel counts repeats: once is 1 here and 0 there.
        Mix_PlayMusic(m, loop ? -1 : 1);
    }
    void StopMusic() override { Mix_HaltMusic(); }
    void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixVolume(volume)); }
    void SetMasterVolume(float volume) override { Mix_MasterVolume(MixVolume(volume)); }
    void SetPaused(bool paused) override {
        if (paused) {
            Mix_Pause(-1);
            Mix_PauseMusic();
        } else {
            Mix_Resume(-1);
            Mix_ResumeMusic();
        }
    }
    bool IsReal() const override { return true; }

private:
    int Channel(int voice) const {
        if (voice <= 0) return -1;
        int ch = (voice - 1) % Channels;
        return voices[size_t(ch)] == voice ? ch : -1;
    }
    Mix_Chunk* Chunk(const AudioClip& clip) {
        auto it = chunks.find(clip.file);
        if (it != chunks.end()) return it->second;
        Mix_Chunk* c = Mix_LoadWAV(clip.file.c_str());
        if (!c) Debug::LogWarning("Sound could not be loaded: '" + clip.file + "' (" + Mix_GetError() + ")");
        chunks[clip.file] = c;
        return c;
    }

    std::map<std::string, Mix_Chunk*> chunks;
    std::map<std::string, Mix_Music*> tracks;
    // The latest voice number on each channel, 0 before first use; it stays after the sound ends,
    // until the channel is taken again.
    std::vector<int> voices = std::vector<int>(Channels, 0);
    int generation = 0;
};

}  // namespace

bool InstallAudioDevice() {
    if (AudioDevice::Current().IsReal()) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Log(Debug::Format("No audio device (", SDL_GetError(), "): sounds are silent"));
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::Log(Debug::Format("No audio device (", Mix_GetError(), "): sounds are silent"));
        // No device exists yet whose destructor would undo the init above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(Channels);
    AudioDevice::Install(std::make_unique<MixerDevice>());
    return true;
}

void ShutdownAudioDevice() {
    if (AudioDevice::Current().IsReal()) AudioDevice::Uninstall();
}

}  // namespace engine::sdl
