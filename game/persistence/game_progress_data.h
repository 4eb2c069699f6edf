#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/reflect/reflect_fwd.h"
#include "game/persistence/level_data.h"
#include "game/persistence/mini_game.h"
#include "game/runtime/game_type.h"

namespace game {

/// The player's wallet and career (saved record, compact JSON): coins, gems, player level with
/// experience, and the next campaign level and map of each minigame played.
class GameProgressData {
public:
    /// The default record: 1900 coins, 75 gems, level 1 at 0/200, one tank entry on map "adaa".
    GameProgressData();

    LevelData levelData;
    /// At most one entry per minigame, in the order they were added.
    std::vector<MiniGame> Games;

    /// The first campaign entry of a minigame, from its catalogue entry; nothing when the
    /// catalogue has no such minigame. The battle catalogue sets it.
    static std::function<std::optional<MiniGame>(GameType)> GameInit;

    /// The saved record. No file, or a damaged one (moved aside): the default record, saved at
    /// once. Some bad fields: the good ones with defaults for the rest, saved. A file that cannot
    /// be opened: the defaults, in memory only.
    static GameProgressData Load();
    /// Writes the record compactly through the cipher; false when the write failed (logged).
    bool Save() const;

    int GetCoins() const { return Coins; }
    int GetGems() const { return Gems; }
    void AddCoins(int amount);
    /// Amounts below 1 are ignored.
    void AddGems(int amount);
    /// False, with nothing changed, when amount is below 1 or more than owned.
    bool ReduceCoins(int amount);
    bool ReduceGems(int amount);

    /// The entry of a minigame; the first time, a fresh one from the catalogue, appended through the
    /// shop data synchronizer and saved. Nothing when the catalogue has no such minigame. The
    /// pointer is valid until the next entry is added.
    MiniGame* GetGameDataBy(GameType type);
    /// Position of the minigame's entry, or the number of entries when it has none.
    int GetGameIndexBy(GameType type) const;

    static void Describe(engine::TypeDescriptor<GameProgressData>& d);

private:
    int Coins = 1900;
    int Gems = 75;
};

}  // namespace game
