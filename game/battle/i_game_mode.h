#pragma once

#include <memory>

#include "game/battle/game_enums.h"

namespace game {

struct BattleForces;
class GameProgressData;

/// A rules object: decides the waves, the power-up carriers, what happens when the human units
/// are all dead, when the battle ends and who won, and what the end changes in the campaign.
/// Made in the menu; the battle manager drives it.
class IGameMode {
public:
    virtual ~IGameMode() = default;
    /// When the battle scene is created, before the world is prepared.
    virtual void _Awake() = 0;
    /// Before the first frame, with the forces of the battle (may be none).
    virtual void _Start(std::shared_ptr<BattleForces> forces) = 0;
    /// Once per second of game time.
    virtual void _Update() = 0;
    /// When the last human unit has died.
    virtual void OnPlayersKilled() = 0;
    /// Every 25 seconds of game time.
    virtual void SpawnPowerUps() = 0;
    virtual GameMode GetModeType() const = 0;
    /// From the result screen, once the battle is over.
    virtual void CountEndResults(GameProgressData& data, bool IsVictory) = 0;
};

}  // namespace game
