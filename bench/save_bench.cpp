// A record save (serialise, encrypt, sound write) against the bare floor of writing the same
// bytes to a temporary file, flushing it, renaming it over the old one and flushing the folder
// so the rename survives a power cut.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/files/files.h"
#include "game/persistence/caesar.h"
#include "game/persistence/game_progress_data.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/settings_synchronizer.h"

namespace {

// Declare this first in a benchmark: its constructor sets the data path and cipher before anything
// is saved, and its destructor then runs last, after the records are gone.
struct Folder {
    Folder() {
        char pattern[] = "/tmp/skirmish-bench-XXXXXX";
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array. Assigning
        // to path copies the name before the array goes out of scope.
        path = ::mkdtemp(pattern);
        engine::Files::SetPersistentDataPath(path);
        game::SaveManager::CipherType = std::make_shared<game::Caesar>();
    }
    ~Folder() {
        std::error_code ec;
        // The error_code overload reports a failed removal in ec instead of throwing out of a
        // destructor.
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

void BareWrite(const std::string& path, const std::string& bytes) {
    // The temporary file sits beside its target, so the rename stays within one filesystem and
    // replaces the old file in one step.
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The data is flushed before the rename, so the final name never points at bytes still waiting
    // to be written. A failure aborts, since timing a broken write would mean nothing.
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || ::fsync(fd) != 0)
        abort();
    ::close(fd);
    if (::rename(temp.c_str(), path.c_str()) != 0) abort();
    int dir = ::open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir < 0 || ::fsync(dir) != 0) abort();
    ::close(dir);
}

void BM_BareWriteFlushRename(benchmark::State& state) {
    Folder folder;
    game::GameProgressData record;
    record.Save();
    // The bytes come from a real save made before the loop, so neither that save nor this read is
    // timed.
    std::string bytes = engine::Files::ReadAll(game::SaveManager::GameProgressDataPath()).text;
    const std::string path = folder.path + "/bare.png";
    for (auto _ : state) BareWrite(path, bytes);
}
BENCHMARK(BM_BareWriteFlushRename)->Unit(benchmark::kMicrosecond);

void BM_ProgressSave(benchmark::State& state) {
    Folder folder;
    game::GameProgressData record;
    for (auto _ : state) {
        // Changing the record on each pass keeps the result from depending on whether an unchanged
        // record would be written.
        record.AddCoins(1);
        if (!record.Save()) abort();
    }
}
BENCHMARK(BM_ProgressSave)->Unit(benchmark::kMicrosecond);

void BM_SettingsSave(benchmark::State& state) {
    Folder folder;
    game::SettingsSynchronizer settings;
    for (auto _ : state) {
        settings.data.IsSoundOn = !settings.data.IsSoundOn;
        if (!settings.SaveData()) abort();
    }
}
BENCHMARK(BM_SettingsSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
