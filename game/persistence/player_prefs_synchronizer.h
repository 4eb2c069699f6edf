#pragma once

#include <string>

#include "game/persistence/abstract_data_synchronizer.h"
#include "game/persistence/player_prefs_data.h"

namespace game {

/// Keeps the player preferences record: the name, both keyboard players' keys and the
/// colour-blind markers.
class PlayerPrefsSynchronizer : public AbstractDataSynchronizer {
public:
    PlayerPrefsData data;

    /// The live holder's preferences synchronizer, or nullptr without one.
    static PlayerPrefsSynchronizer* Live();

    std::string path() const override;
    void Init() override;
    void Reload() override;
    bool SaveData() override;
    const char* Name() const override { return "PlayerPrefsSynchronizer"; }

    const PlayerPrefsData& GetData() const { return data; }
    /// Player 0 or 1's keys (player 1's for any other number).
    const PlayerKeysData& GetKeys(int player) const { return player == 1 ? data.Player2 : data.Player1; }
    void SetKeys(int player, const PlayerKeysData& keys);
    /// Both players back to their first keys.
    void ResetKeys();
    void SetColorBlindMarkers(bool state);
    /// Stores a name cut to its letters, digits and single spaces and to the longest length; an
    /// empty result keeps the old name. False when the name was kept.
    bool SetPlayerName(const std::string& name);
};

}  // namespace game
