#include "game/persistence/save_batch.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/files/file_journal.h"
#include "engine/files/files.h"
#include "game/persistence/abstract_data_synchronizer.h"

namespace game {
namespace {

struct HeldWrites {
    int depth = 0;
    bool refused = false;
    /// In the order first written, so the journal replays them in the game's own order.
    std::vector<std::pair<std::string, std::string>> files;
};

HeldWrites& held() {
    static HeldWrites state;
    return state;
}

/// Writes everything held as one commit; false, logged, when it did not land.
bool CommitHeld(std::vector<std::pair<std::string, std::string>> files) {
    if (files.empty()) return true;
    const std::string folder = engine::Files::PersistentDataPath();
    const std::string prefix = folder + "/";
    std::vector<engine::JournalEntry> entries;
    bool saved = true;
    for (auto& [path, content] : files) {
        if (path.starts_with(prefix) && engine::FileJournal::IsSafePath(path.substr(prefix.size()))) {
            entries.push_back({path.substr(prefix.size()), std::move(content)});
            continue;
        }
        // Only a test writes records outside the data folder; such a file goes on its own.
        std::string error;
        if (!engine::Files::WriteAtomic(path, content, &error)) {
            engine::Debug::LogError(engine::Debug::Format("Could not save ", path, ": ", error));
            saved = false;
        }
    }
    std::string error;
    // One file is replaced whole by a sound write of its own; the journal would only add two
    // flushes. Not while an earlier change's journal waits to be finished, though: the next
    // start would write that one out over this file.
    if (entries.size() == 1 && !engine::Files::Exists(folder + "/" + engine::FileJournal::kFileName)) {
        const std::string path = prefix + entries.front().path;
        engine::Files::CreateDirectory(path.substr(0, path.rfind('/')));
        if (engine::Files::WriteAtomic(path, entries.front().content, &error)) return saved;
        engine::Debug::LogError(engine::Debug::Format(
            "Could not save ", path, ": ", error, "; the game goes on and saves again on the next change"));
        return false;
    }
    if (engine::FileJournal::Commit(folder, entries, &error)) return saved;
    engine::Debug::LogError(engine::Debug::Format("Could not save ", entries.size(),
                                                  " records together: ", error,
                                                  "; the game goes on and saves again on the next change"));
    return false;
}

}  // namespace

SaveBatch::SaveBatch() { ++held().depth; }

SaveBatch::SaveBatch(AbstractDataSynchronizer& synchronizer) : SaveBatch() { Add(&synchronizer); }

SaveBatch::SaveBatch(std::initializer_list<AbstractDataSynchronizer*> synchronizers) : SaveBatch() {
    for (AbstractDataSynchronizer* s : synchronizers) Add(s);
}

SaveBatch& SaveBatch::Add(AbstractDataSynchronizer* synchronizer) {
    if (!open || !synchronizer) return *this;
    if (std::find(listed.begin(), listed.end(), synchronizer) != listed.end()) return *this;
    listed.push_back(synchronizer);
    ++synchronizer->batchDepth;
    return *this;
}

bool SaveBatch::Commit() {
    if (!open) return answer;
    open = false;
    // The folded saves run first, while the writes are still held, so they join the commit.
    for (AbstractDataSynchronizer* s : listed) {
        if (--s->batchDepth > 0 || !s->savePending) continue;
        s->savePending = false;
        answer = s->SaveData() && answer;
    }
    HeldWrites& state = held();
    if (--state.depth > 0) return answer;
    std::vector<std::pair<std::string, std::string>> files = std::move(state.files);
    state.files.clear();
    const bool refused = state.refused;
    state.refused = false;
    answer = CommitHeld(std::move(files)) && answer && !refused;
    return answer;
}

bool SaveBatch::IsOpen() { return held().depth > 0; }

bool SaveBatch::HoldWrite(const std::string& path, std::string content) {
    HeldWrites& state = held();
    if (state.depth == 0) return false;
    for (auto& [heldPath, heldContent] : state.files)
        if (heldPath == path) {
            heldContent = std::move(content);
            return true;
        }
    state.files.emplace_back(path, std::move(content));
    return true;
}

const std::string* SaveBatch::HeldContent(const std::string& path) {
    for (const auto& [heldPath, content] : held().files)
        if (heldPath == path) return &content;
    return nullptr;
}

void SaveBatch::NoteRefused() {
    if (held().depth > 0) held().refused = true;
}

}  // namespace game
