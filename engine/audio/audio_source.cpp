/*
 * Plays sounds for scene objects and one shared music track. Playback goes to the current
 * AudioDevice, but real time and clip length decide whether a sound is still going. A source holds
 * one main voice and a list of overlapping one-shots; Update drops the finished ones and passes
 * volume changes to the rest. Music keeps its track in a single process-wide state.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/core/time.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/audio_clip.h"

namespace engine {
namespace {
struct MusicState {
    std::shared_ptr<AudioClip> clip;
    bool playing = false;
    bool loop = true;
    double start = 0.0;
    float volume = 1.0f;
};
MusicState& music() {
    static MusicState m;
    return m;
}
}  // namespace

// Only the source volume is clamped, not the scale: volume 0.5 with scale 0.5 gives 0.25, and mute
// gives 0 whatever the scale.
float AudioSource::Loudness(float scale) const { return mute ? 0.0f : Mathf::Clamp01(volume) * scale; }

bool AudioSource::Alive(const Voice& v) const {
    if (v.looping) return true;
    // While paused, time stands at pausedAt, so a held voice cannot run out. The pitch floor below
    // keeps the division valid; a 2 s clip at pitch 0.5 lasts 4 s.
    double now = paused ? pausedAt : Time::realtimeSinceStartup;
    float speed = pitch > 0.01f ? pitch : 0.01f;
    return now < v.start + v.length / speed;
}

void AudioSource::Play() {
    if (mainPlaying) AudioDevice::Current().StopVoice(main.id);
    mainPlaying = false;
    paused = false;
    if (!clip) return;
    main = {AudioDevice::Current().PlayVoice(*clip, Loudness(1.0f), loop), Time::realtimeSinceStartup,
            clip->length, loop, 1.0f};
    // Voice number 0 means the device started nothing, so there is no main voice to track or stop.
    mainPlaying = main.id != 0;
    appliedVolume = Loudness(1.0f);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& sound, float scale) {
    if (!sound) return;
    Voice v{AudioDevice::Current().PlayVoice(*sound, Loudness(scale), false), Time::realtimeSinceStartup,
            sound->length, false, scale};
    if (v.id) shots.push_back(v);
}

void AudioSource::StopAll() {
    if (mainPlaying) AudioDevice::Current().StopVoice(main.id);
    for (auto& s : shots) AudioDevice::Current().StopVoice(s.id);
    shots.clear();
    mainPlaying = false;
    paused = false;
}

void AudioSource::Stop() { StopAll(); }

void AudioSource::Pause() {
    if (paused) return;
    paused = true;
    pausedAt = Time::realtimeSinceStartup;
    if (mainPlaying) AudioDevice::Current().PauseVoice(main.id, true);
    for (auto& s : shots) AudioDevice::Current().PauseVoice(s.id, true);
}

void AudioSource::UnPause() {
    if (!paused) return;
    double shift = Time::realtimeSinceStartup - pausedAt;
    paused = false;
    // Moving each start forward by the length of the pause leaves the paused time out: started at
    // 10, paused at 12 and resumed at 15, start becomes 13 and 2 s count as played.
    main.start += shift;
    for (auto& s : shots) s.start += shift;
    if (mainPlaying) AudioDevice::Current().PauseVoice(main.id, false);
    for (auto& s : shots) AudioDevice::Current().PauseVoice(s.id, false);
}

bool AudioSource::isPlaying() const {
    if (mainPlaying && Alive(main)) return true;
    return std::any_of(shots.begin(), shots.end(), [&](const Voice& v) { return Alive(v); });
}

float AudioSource::time() const {
    if (!mainPlaying || main.length <= 0) return 0.0f;
    double now = paused ? pausedAt : Time::realtimeSinceStartup;
    float t = float((now - main.start) * pitch);
    // At pitch 2, a 3 s clip reads 1 after 2 s of real time if looping (4 wraps past 3), and 3 if
    // not.
    return main.looping ? std::fmod(t, main.length) : std::min(t, main.length);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { StopAll(); }
AudioSource::~AudioSource() { StopAll(); }

void AudioSource::Update() {
    if (mainPlaying && !Alive(main)) mainPlaying = false;
    shots.erase(std::remove_if(shots.begin(), shots.end(), [&](const Voice& v) { return !Alive(v); }),
                shots.end());
    // Volume or mute changed while sounding: follow it.
    float now = Loudness(1.0f);
    // appliedVolume is the last main loudness recorded, so the device is called only when it
    // changes.
    if (now != appliedVolume) {
        appliedVolume = now;
        if (mainPlaying) AudioDevice::Current().SetVoiceVolume(main.id, now);
        for (auto& s : shots) AudioDevice::Current().SetVoiceVolume(s.id, Loudness(s.volumeScale));
    }
}

void AudioSource::Describe(TypeDescriptor<AudioSource>& d) {
    d.Field("clip", &AudioSource::clip);
    d.Field("volume", &AudioSource::volume);
    d.Field("pitch", &AudioSource::pitch);
    d.Field("loop", &AudioSource::loop);
    d.Field("playOnAwake", &AudioSource::playOnAwake);
    d.Field("mute", &AudioSource::mute);
}

REGISTER_COMPONENT(AudioSource);

void Music::Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    MusicState& m = music();
    if (m.playing) AudioDevice::Current().StopMusic();
    m.playing = false;
    // A null clip just stops the music; the previous clip stays stored, so Current still returns
    // it.
    if (!clip) return;
    m.clip = clip;
    m.loop = loop;
    m.volume = Mathf::Clamp01(volume);
    m.start = Time::realtimeSinceStartup;
    m.playing = true;
    AudioDevice::Current().PlayMusic(*clip, m.volume, loop);
}

void Music::Stop() {
    if (music().playing) AudioDevice::Current().StopMusic();
    music().playing = false;
}

bool Music::IsPlaying() {
    MusicState& m = music();
    if (!m.playing) return false;
    // A track that does not loop is marked as ended only when asked here. The clip is non-null
    // because Play sets playing only after storing one.
    if (!m.loop && Time::realtimeSinceStartup >= m.start + m.clip->length) m.playing = false;
    return m.playing;
}

void Music::SetVolume(float v) {
    music().volume = Mathf::Clamp01(v);
    AudioDevice::Current().SetMusicVolume(music().volume);
}

float Music::GetVolume() { return music().volume; }
std::shared_ptr<AudioClip> Music::Current() { return music().clip; }

}  // namespace engine
