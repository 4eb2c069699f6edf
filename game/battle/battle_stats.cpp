#include "game/battle/battle_stats.h"

namespace game {
namespace {
/// Worth of one second played, against a kill's weight.
constexpr float kPerSecond = 0.15f;
/// Every paid battle gives at least this much.
constexpr int32_t kBaseCoins = 1;
constexpr int32_t kBaseExp = 3;

// Kept in single precision in the order written, so estimates match the result screen exactly.
int32_t Earned(int timePlayed, int kills, float killMultiplier, float multiplier) {
    float time = static_cast<float>(timePlayed) * kPerSecond;
    float killPart = static_cast<float>(kills) * killMultiplier;
    float sum = time + killPart;
    float total = sum * multiplier;
    return static_cast<int32_t>(total);
}
}  // namespace

void BattleStats::AddCoins(int timePlayed, int vehiclesDestroyed, float killMultiplier,
                           float coinMultiplier) {
    Coins += Earned(timePlayed, vehiclesDestroyed, killMultiplier, coinMultiplier) + kBaseCoins;
}

void BattleStats::AddExp(int timePlayed, int vehiclesDestroyed, float killMultiplier, float expMultiplier) {
    Exp += Earned(timePlayed, vehiclesDestroyed, killMultiplier, expMultiplier) + kBaseExp;
}

void BattleStats::Clear() { *this = BattleStats{}; }

}  // namespace game
