// A survival battle with computer drivers in both players' seats, watched once per second of game
// time: the world's objects, the object pool and the save files must stay steady. ./test runs a
// few minutes of game time; tools/soak.sh runs an hour (SKIRMISH_SOAK_SECONDS=3600) and keeps
// the samples (SKIRMISH_SOAK_SAMPLES=file).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/files/files.h"
#include "engine/resources/resources.h"
#include "game/battle/battle_simulation.h"
#include "game/battle/game_info.h"
#include "game/battle/simulation_probe.h"
#include "game/persistence/empty_encoding.h"
#include "game/persistence/save_manager.h"

namespace game {
namespace {
namespace fs = std::filesystem;

double SoakSeconds() {
    const char* text = std::getenv("SKIRMISH_SOAK_SECONDS");
    double seconds = text ? std::atof(text) : 0.0;
    return seconds > 0.0 ? seconds : 240.0;
}

/// Every file in the data folder must decrypt to a JSON object; a file moved aside is a failure.
std::vector<std::string> UnreadableSaves(const std::string& folder) {
    std::vector<std::string> bad;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        if (!entry.is_regular_file()) continue;
        std::string path = entry.path().string();
        if (path.ends_with(".corrupt")) {
            bad.push_back(path + " (moved aside)");
            continue;
        }
        if (path.find(".tmp") != std::string::npos) continue;  // a write in progress
        LoadResult file = SaveManager::Load(path);
        nlohmann::json parsed = nlohmann::json::parse(file.text, nullptr, false);
        if (!file.Ok() || parsed.is_discarded() || !parsed.is_object()) bad.push_back(path);
    }
    return bad;
}

struct SoakRun {
    std::vector<SimulationSample> samples;
    std::vector<int> battleOf;  // the battle each sample belongs to
    int battles = 0;
    double gameSeconds = 0.0;
    std::vector<std::string> errors;
    std::vector<std::string> unreadable;
    size_t logLines = 0;
    size_t objectsBefore = 0, objectsAfter = 0;
    std::string commonestLine;
};

class Soak : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/skirmish-soak-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        engine::Files::SetPersistentDataPath(folder);
        engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    }
    void TearDown() override {
        SimulationProbe::OnSecond = nullptr;
        GameInfo::ResetToDefaults();
        engine::Files::SetPersistentDataPath("");
        SaveManager::CipherType = std::make_shared<EmptyEncoding>();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    /// Survival battles, one after another when the seats fall, until the game time is reached.
    SoakRun Run(double seconds, uint64_t seed) {
        SoakRun run;
        run.samples.reserve(size_t(seconds) + 64);
        run.battleOf.reserve(size_t(seconds) + 64);
        run.objectsBefore = engine::Object::LiveCount();
        engine::LogCapture log;
        SimulationProbe::OnSecond = [&](const SimulationSample& s) {
            run.samples.push_back(s);
            run.battleOf.push_back(run.battles);
            if (int64_t(s.gameSeconds) % 60 == 0)
                for (const std::string& file : UnreadableSaves(folder)) run.unreadable.push_back(file);
        };
        while (run.gameSeconds < seconds - 1.0) {
            SimulationSettings settings;
            settings.kind = GameType::Tanks;
            settings.mode = GameMode::Survival;
            settings.players = 2;
            settings.maxSeconds = seconds - run.gameSeconds;
            settings.seed = seed + uint64_t(run.battles);
            engine::Random::InitState(settings.seed);
            SimulationReport report = RunSimulation(settings);
            run.gameSeconds += std::max(1.0, double(report.frames) * 0.02);
            ++run.battles;
        }
        for (const std::string& file : UnreadableSaves(folder)) run.unreadable.push_back(file);
        std::map<std::string, size_t> seen;
        for (const auto& line : log.Lines()) {
            if (line.level == engine::LogLevel::Error) run.errors.push_back(line.text);
            if (++seen[line.text] > seen[run.commonestLine]) run.commonestLine = line.text;
        }
        run.logLines = log.Lines().size();
        run.objectsAfter = engine::Object::LiveCount();
        SimulationProbe::OnSecond = nullptr;
        return run;
    }

    std::string folder;
};

void KeepSamples(const SoakRun& run) {
    const char* file = std::getenv("SKIRMISH_SOAK_SAMPLES");
    if (!file) return;
    std::ofstream out(file);
    out << "battle,gameSeconds,frames,liveObjects,components,routines,unitBodies,poolCreated,poolAuthored,"
           "rssKb\n";
    for (size_t i = 0; i < run.samples.size(); ++i) {
        const SimulationSample& s = run.samples[i];
        out << run.battleOf[i] << ',' << s.gameSeconds << ',' << s.frames << ',' << s.liveObjects << ','
            << s.components << ',' << s.routines << ',' << s.unitBodies << ',' << s.poolCreated << ','
            << s.poolAuthored << ',' << s.rssKb << '\n';
    }
}

TEST_F(Soak, SurvivalWithComputerSeatsKeepsObjectsPoolAndSavesSteady) {
    const double seconds = SoakSeconds();
    SoakRun run = Run(seconds, 1);
    KeepSamples(run);
    ASSERT_GE(run.samples.size(), size_t(seconds * 0.9)) << "the probe saw too little of the battle";

    for (const std::string& line : run.errors) ADD_FAILURE() << "error logged: " << line;
    for (const std::string& file : run.unreadable) ADD_FAILURE() << "save file unreadable: " << file;

    // The pool makes its authored copies when the battle starts and a few more when a burst
    // empties a queue; it must not keep growing.
    for (const SimulationSample& s : run.samples) {
        if (s.poolAuthored == 0) continue;
        size_t allowance = s.poolAuthored / 4 + 16;
        EXPECT_LE(s.poolCreated, s.poolAuthored + allowance)
            << "pool past its authored copies at " << s.gameSeconds << " s";
        if (s.poolCreated > s.poolAuthored + allowance) break;
    }

    // What a battle makes it gives back: every battle starts with as many objects as the one
    // before it, and once the last world is gone the count is where it was before the first.
    std::vector<size_t> starts;
    for (size_t i = 0; i < run.samples.size(); ++i)
        if (i == 0 || run.battleOf[i] != run.battleOf[i - 1]) starts.push_back(run.samples[i].liveObjects);
    for (size_t b = 2; b < starts.size(); ++b)
        EXPECT_LE(starts[b], starts[1] + 8) << "battle " << b << " starts with more objects than battle 1";
    EXPECT_EQ(run.objectsAfter, run.objectsBefore) << "objects left behind after the last battle";

    // Resident memory after the warm-up stays within a little of its warm-up peak (long runs
    // only: a few minutes say nothing, and the sanitizers keep freed memory on purpose).
    const double warm = std::max(120.0, seconds * 0.2);
    size_t warmPeak = 0, latePeak = 0, peakObjects = 0, peakUnits = 0;
    double elapsed = 0.0;
    for (size_t i = 0; i < run.samples.size(); ++i) {
        const SimulationSample& s = run.samples[i];
        if (i > 0 && run.battleOf[i] == run.battleOf[i - 1])
            elapsed += s.gameSeconds - run.samples[i - 1].gameSeconds;
        (elapsed < warm ? warmPeak : latePeak) = std::max(elapsed < warm ? warmPeak : latePeak, s.rssKb);
        peakObjects = std::max(peakObjects, s.liveObjects);
        peakUnits = std::max(peakUnits, s.unitBodies);
    }
    if (std::getenv("SKIRMISH_SOAK_SECONDS") && latePeak > 0) {
        EXPECT_LE(latePeak, warmPeak + 4096) << "resident memory grew after the warm-up";
    }
    std::printf(
        "soak: %.0f s of game time in %d battle(s); objects peak %zu, units peak %zu; resident peak "
        "%zu kB warm, %zu kB later; %zu log lines, most often: %s\n",
        run.gameSeconds, run.battles, peakObjects, peakUnits, warmPeak, latePeak, run.logLines,
        run.commonestLine.c_str());
}

}  // namespace
}  // namespace game
