#pragma once

#include <cstdint>

namespace engine {

/// The one shared random source. The game never seeds it; the command line may (--seed), so a
/// run can be repeated.
class Random {
public:
    /// A whole number uniform over [min, max), max excluded; min when the range is empty.
    static int Range(int min, int max);
    /// A float uniform over [min, max], both ends included.
    static float Range(float min, float max);
    /// A float uniform over [0, 1].
    static float Value();
    static void InitState(uint64_t seed);
    /// Seeds from the device's entropy; done once at start-up.
    static void Randomize();
    /// How many draws were made since the last seeding (tests check that none was made).
    static uint64_t Draws();

private:
    static uint64_t Next();
};

}  // namespace engine
