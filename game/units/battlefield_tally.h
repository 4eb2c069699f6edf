#pragma once

namespace game {

/// What the battlefield's objects did in the current battle, for reports: power-ups taken by a
/// body and obstacles that broke, fell or blew up (each counted once, however often it was hit);
/// projectiles fired and the units they harmed, for the benchmarks' account of a fight.
struct BattlefieldTally {
    static int PowerUpsTaken;
    static int ObstaclesBroken;
    static int ShotsFired;
    static int UnitsHit;

    /// Zeroes every count; every battle starts from none.
    static void Reset() {
        PowerUpsTaken = 0;
        ObstaclesBroken = 0;
        ShotsFired = 0;
        UnitsHit = 0;
    }
};

}  // namespace game
