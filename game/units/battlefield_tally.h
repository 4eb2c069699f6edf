#pragma once

namespace game {

/// What the battlefield's objects did in the current battle, for reports: power-ups taken by a
/// body and obstacles that broke, fell or blew up (each counted once, however often it was hit).
struct BattlefieldTally {
    static int PowerUpsTaken;
    static int ObstaclesBroken;

    /// Zeroes both counts; every battle starts from none.
    static void Reset() {
        PowerUpsTaken = 0;
        ObstaclesBroken = 0;
    }
};

}  // namespace game
