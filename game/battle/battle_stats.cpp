#include "game/battle/battle_stats.h"

namespace game {
namespace {
// Kept in single precision in the order written, so estimates match the result screen exactly.
int32_t Earned(int timePlayed, int kills, float killMultiplier, float multiplier) {
    float time = static_cast<float>(timePlayed) * 0.15f;
    float killPart = static_cast<float>(kills) * killMultiplier;
    float sum = time + killPart;
    float total = sum * multiplier;
    return static_cast<int32_t>(total);
}
}  // namespace

void BattleStats::AddCoins(int timePlayed, int vehiclesDestroyed, float killMultiplier,
                           float coinMultiplier) {
    Coins += Earned(timePlayed, vehiclesDestroyed, killMultiplier, coinMultiplier) + 1;
}

void BattleStats::AddExp(int timePlayed, int vehiclesDestroyed, float killMultiplier, float expMultiplier) {
    Exp += Earned(timePlayed, vehiclesDestroyed, killMultiplier, expMultiplier) + 3;
}

void BattleStats::Clear() { *this = BattleStats{}; }

}  // namespace game
