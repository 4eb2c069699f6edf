/*
 * Checks when sounds start, end, loop and stop, both with the default device and with one that
 * records calls. The fixture writes two short WAV files, points Resources at their folder and
 * builds an Engine; a test then makes a source, runs frames and asks whether it is playing. 20
 * frames count as 0.4 s, so a frame is 0.02 s and the other frame counts follow from the clip
 * lengths. The resource root, the installed device and the time scale outlive a fixture, so they
 * have to be put back.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/resources/audio_clip.h"
#include "engine/resources/resources.h"
#include "engine/scene/engine.h"

using namespace engine;

namespace {

// Writes a silent 16-bit mono WAV of the given length.
void WriteWav(const std::string& file, float seconds, int rate = 8000) {
    // 0.5 s at 8000 Hz gives 4000 samples of two bytes, so 8000 data bytes. The integers are
    // written in the machine's own byte order, which matches WAV on a little-endian host.
    uint32_t samples = uint32_t(seconds * rate), data = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: 4 for "WAVE", 24 for the format
    // chunk and 8 for the data header make the 36.
    u32(36 + data);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(uint32_t(rate));
    u32(uint32_t(rate * 2));
    u16(2);
    u16(16);
    out << "data";
    u32(data);
    std::vector<char> zeros(data, 0);
    out.write(zeros.data(), std::streamsize(zeros.size()));
}

// Records what the game asked of the sound card.
struct RecordingDevice : AudioDevice {
    // Borrowed from the fixture, so the device must be uninstalled before the fixture's members
    // are destroyed; TearDown does that.
    std::vector<std::string>* log;
    explicit RecordingDevice(std::vector<std::string>* l) : log(l) {}
    int PlayVoice(const AudioClip& c, float volume, bool loop) override {
        // The volume is left out, so two one-shots of different loudness log the same text.
        log->push_back("play " + c.GetPath() + (loop ? " loop" : ""));
        return AudioDevice::PlayVoice(c, volume, loop);
    }
    void StopVoice(int) override { log->push_back("stop"); }
};

struct AudioTest : ::testing::Test {
    // One folder per test process: ctest runs the cases side by side.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("skirmish_audio_test_" + std::to_string(::getpid()));
    std::string oldRoot = Resources::Root();
    std::vector<std::string> log;
    std::unique_ptr<Engine> world;

    void SetUp() override {
        std::filesystem::create_directories(dir / "Sounds");
        WriteWav((dir / "Sounds/shot.wav").string(), 0.5f);
        WriteWav((dir / "Sounds/coin.wav").string(), 0.2f);
        Resources::SetRoot(dir.string());
        world = std::make_unique<Engine>();
    }
    void TearDown() override {
        // The world goes first, while the device and the sound files its sources may use are still
        // there.
        world.reset();
        AudioDevice::Uninstall();
        Resources::SetRoot(oldRoot);
        std::filesystem::remove_all(dir);
    }
    AudioSource* MakeSource(const char* clip, bool playOnAwake) {
        auto obj = GameObject::Create("Sound");
        auto* s = obj->AddComponent<AudioSource>();
        // Clip and flag are set before Adopt, because a source that plays on awake must already be
        // playing when this returns. The world takes the object over, so the returned pointer is
        // good only as long as the world keeps it.
        s->clip = Resources::Load<AudioClip>(clip);
        s->playOnAwake = playOnAwake;
        world->Adopt(std::move(obj));
        return s;
    }
};

}  // namespace

TEST_F(AudioTest, PlaysForTheClipLengthInRealTimeWithoutASoundCard) {
    AudioSource* s = MakeSource("Sounds/shot", false);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Time::timeScale = 0.0f;  // a paused game still hears its sounds end
    world->RunFrames(20);    // 0.4 s
    EXPECT_TRUE(s->isPlaying());
    // 26 frames in all make 0.52 s, just past the 0.5 s clip.
    world->RunFrames(6);
    EXPECT_FALSE(s->isPlaying());
    Time::timeScale = 1.0f;

    s->loop = true;
    s->Play();
    world->RunFrames(100);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, OneShotsLayerOverTheClipAndCountAsPlaying) {
    AudioDevice::Install(std::make_unique<RecordingDevice>(&log));
    AudioSource* s = MakeSource("Sounds/shot", false);
    s->PlayOneShot(Resources::Load<AudioClip>("Sounds/coin"));
    s->PlayOneShot(Resources::Load<AudioClip>("Sounds/coin"), 0.5f);
    EXPECT_TRUE(s->isPlaying());
    // 0.22 s outlasts the 0.2 s coin. No "stop" is expected in the log: a voice that runs out by
    // itself is not stopped through the device.
    world->RunFrames(11);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(log, (std::vector<std::string>{"play Sounds/coin", "play Sounds/coin"}));
}

TEST_F(AudioTest, PlayOnAwakeStartsOnActivationAndDisablingStops) {
    AudioDevice::Install(std::make_unique<RecordingDevice>(&log));
    AudioSource* s = MakeSource("Sounds/shot", true);
    EXPECT_TRUE(s->isPlaying());
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->gameObject()->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"play Sounds/shot", "stop", "play Sounds/shot"}));
}

TEST_F(AudioTest, NoClipPlaysSilence) {
    LogCapture capture;
    AudioSource* s = MakeSource("Sounds/shot", false);
    s->clip.reset();  // what a missing file leaves behind
    s->Play();
    s->PlayOneShot(nullptr);
    EXPECT_FALSE(s->isPlaying());
    Music::Play(nullptr);
    EXPECT_FALSE(Music::IsPlaying());
    EXPECT_EQ(capture.Errors(), 0u);
}

TEST_F(AudioTest, MusicLoopsUntilStopped) {
    Music::Play(Resources::Load<AudioClip>("Sounds/shot"));
    world->RunFrames(100);
    EXPECT_TRUE(Music::IsPlaying());
    Music::Stop();
    EXPECT_FALSE(Music::IsPlaying());
    // Looping is the default, so playing once has to be asked for; 30 frames are 0.6 s, past the
    // clip's end.
    Music::Play(Resources::Load<AudioClip>("Sounds/shot"), false);
    world->RunFrames(30);
    EXPECT_FALSE(Music::IsPlaying());
}
