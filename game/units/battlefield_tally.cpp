#include "game/units/battlefield_tally.h"

namespace game {

int BattlefieldTally::PowerUpsTaken = 0;
int BattlefieldTally::ObstaclesBroken = 0;
int BattlefieldTally::ShotsFired = 0;
int BattlefieldTally::UnitsHit = 0;

}  // namespace game
