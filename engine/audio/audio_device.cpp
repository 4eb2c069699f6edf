/*
 * Hands out one process-wide output device and keeps the overall volume and pause beside it.
 * Callers reach the device through Current(), which falls back to a silent one when none is
 * installed. The listener's settings live here and not in a device, so they outlast a swap.
 */
#include "engine/audio/audio_device.h"

#include "engine/core/math.h"

namespace engine {
namespace {
std::unique_ptr<AudioDevice>& installed() {
    static std::unique_ptr<AudioDevice> d;
    return d;
}
AudioDevice& silent() {
    static AudioDevice d;
    return d;
}
float masterVolume = 1.0f;
bool masterPause = false;
}  // namespace

int AudioDevice::PlayVoice(const AudioClip&, float, bool) { return nextVoice++; }

AudioDevice& AudioDevice::Current() { return installed() ? *installed() : silent(); }

void AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
    installed() = std::move(device);
    // A new device has not seen earlier listener calls, so both settings are sent again.
    Current().SetMasterVolume(masterVolume);
    Current().SetPaused(masterPause);
}

void AudioDevice::Uninstall() { installed().reset(); }

float AudioListener::volume() { return masterVolume; }
void AudioListener::SetVolume(float v) {
    masterVolume = Mathf::Clamp01(v);
    AudioDevice::Current().SetMasterVolume(masterVolume);
}
bool AudioListener::pause() { return masterPause; }
void AudioListener::SetPause(bool p) {
    masterPause = p;
    AudioDevice::Current().SetPaused(p);
}

}  // namespace engine
