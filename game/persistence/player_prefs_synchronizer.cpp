/*
 * Keeps the preferences record in a file of its own and passes its changes through SaveData. A
 * setter changes data in memory and then saves, which writes the file and raises OnDataChanged
 * unless the save is held; the setters do not pass on a failed write. Live finds the instance
 * through the holder.
 */
#include "game/persistence/player_prefs_synchronizer.h"

#include "engine/files/files.h"
#include "game/persistence/record_file.h"
#include "game/persistence/synchronizer_registry.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

REGISTER_SYNCHRONIZER(PlayerPrefsSynchronizer, SyncOrder::PlayerPrefs);

std::string PlayerPrefsSynchronizer::path() const {
    return engine::Files::PersistentDataPath() + "/prefs.dat";
}

void PlayerPrefsSynchronizer::Init() {
    if (engine::Files::Exists(path())) {
        Reload();
        return;
    }
    data = PlayerPrefsData{};
    SaveRecordFile(data, path());
}

void PlayerPrefsSynchronizer::Reload() {
    ReloadRecordFile(path(), data);
    AbstractDataSynchronizer::Reload();
}

bool PlayerPrefsSynchronizer::SaveData() {
    if (HoldSave()) return true;
    bool saved = SaveRecordFile(data, path());
    OnDataChanged.Invoke();
    return saved;
}

// Player numbers count from 0: 1 means Player2, and other numbers fall to Player1.
void PlayerPrefsSynchronizer::SetKeys(int player, const PlayerKeysData& keys) {
    (player == 1 ? data.Player2 : data.Player1) = keys;
    SaveData();
}

void PlayerPrefsSynchronizer::ResetKeys() {
    data.Player1 = PlayerKeysData::Defaults(0);
    data.Player2 = PlayerKeysData::Defaults(1);
    SaveData();
}

void PlayerPrefsSynchronizer::SetColorBlindMarkers(bool state) {
    data.ColorBlindMarkers = state;
    SaveData();
}

}  // namespace game

namespace game {

PlayerPrefsSynchronizer* PlayerPrefsSynchronizer::Live() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    // Null while there is no holder, so callers must check.
    return holder ? holder->Get<PlayerPrefsSynchronizer>() : nullptr;
}

// Filters byte by byte: the length limit counts kept characters, and bytes outside ASCII drop out.
// Two spaces, Ann-Lee, two spaces and B give "AnnLee B". When nothing is left the old name stays;
// true means the name was accepted, not that the write succeeded.
bool PlayerPrefsSynchronizer::SetPlayerName(const std::string& name) {
    std::string clean;
    for (unsigned char c : name) {
        if (clean.size() >= PlayerPrefsData::MaxNameLength) break;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (letter || (c == ' ' && !clean.empty() && clean.back() != ' ')) clean += char(c);
    }
    while (!clean.empty() && clean.back() == ' ') clean.pop_back();
    if (clean.empty()) return false;
    data.PlayerName = clean;
    SaveData();
    return true;
}

}  // namespace game
