// Moving the device clock gains nothing: a clock set back is waited out, and a clock far ahead
// that is corrected costs at most one full timer. Each row is a run of restarts, each after some
// real time with the clock moved by some offset.

#include <gtest/gtest.h>

#include <vector>

#include "game/persistence/reward_fixture.h"

namespace game {
namespace clock_changes {

constexpr int64_t Hour = 3600;
constexpr int64_t Day = 24 * Hour;
constexpr int64_t Year = 365 * Day;

/// One restart: real seconds since the row began, and the clock's offset from real time then.
struct Moment {
    int64_t real;
    int64_t offset;
};

class ClockChanges : public testing::RewardFolder {
protected:
    void At(const Moment& m) {
        Quit();
        clock->Set(T0 + m.real + m.offset);
        Start();
    }
};

TEST_F(ClockChanges, TheChestTimerOnlyLosesTheTimeThatPassed) {
    struct Case {
        const char* name;
        std::vector<Moment> moments;
        int left;  // of the Sapphire chest's 7200 s after the last moment
    };
    const Case cases[] = {
        {"honest: an hour", {{Hour, 0}}, 7200 - 3600},
        {"forward 10 minutes", {{0, 600}}, 7200 - 600},
        {"back an hour", {{0, -Hour}}, 7200},
        {"back an hour, then an hour of real time", {{0, -Hour}, {Hour, -Hour}}, 7200},
        {"back 8 hours, then set right a minute later", {{0, -8 * Hour}, {60, 0}}, 7200 - 60},
        {"forward 10 minutes, then back, then a minute", {{0, 600}, {60, 0}}, 7200 - 600},
        {"forward 10 minutes, back, then 11 minutes", {{0, 600}, {60, 0}, {660, 0}}, 7200 - 660},
        {"back and forth an hour, five times",
         {{0, -Hour}, {1, 0}, {2, -Hour}, {3, 0}, {4, -Hour}, {5, 0}},
         7200 - 5},
        {"summer time: an hour back, then two hours pass", {{0, -Hour}, {2 * Hour - 60, -Hour}}, 3660},
        {"a day back (within the week): waited out", {{0, -Day}, {Hour, -Day}}, 7200},
        {"a year ahead, corrected: the chest starts over", {{0, Year}, {60, 0}}, 7200},
        {"a year behind: taken as a corrected clock, starts over", {{0, -Year}}, 7200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quit();
        std::filesystem::remove(File("/snd.png"));
        clock->Set(T0);
        Start();
        Chests().AddChest(*sapphire);
        for (const Moment& m : c.moments) At(m);
        EXPECT_EQ(Chests().GetTimeLeft(), c.left);
        EXPECT_LE(Chests().data.lastSaved, T0 + Year) << "the save time is a time the clock showed";
    }
}

TEST_F(ClockChanges, TheDailyPrizeComesNoSoonerThanWaiting) {
    struct Case {
        const char* name;
        std::vector<Moment> moments;  // a collection is tried at each
        int prizes;
    };
    const int64_t span = 64800;
    const Case cases[] = {
        {"honest: now and 19 hours later", {{0, 0}, {19 * Hour, 0}}, 2},
        {"honest: now and 17 hours later", {{0, 0}, {17 * Hour, 0}}, 1},
        {"forward 18 hours and back, ten times in a minute",
         {{0, 0}, {1, span + 100}, {2, 0}, {3, span + 100}, {4, 0}, {5, span + 100}, {6, 0}, {7, span + 100}},
         2},
        {"forward 18 hours, back, then 19 hours", {{0, 0}, {1, span + 100}, {2, 0}, {19 * Hour, 0}}, 2},
        {"forward 18 hours, back, then 37 hours", {{0, 0}, {1, span + 100}, {2, 0}, {37 * Hour, 0}}, 3},
        {"back an hour, then 18.5 hours", {{0, 0}, {1, -Hour}, {18 * Hour + 1800, -Hour}}, 1},
        {"back an hour, then 19.5 hours", {{0, 0}, {1, -Hour}, {19 * Hour + 1800, -Hour}}, 2},
        {"back a day then forward again", {{0, 0}, {1, -Day}, {2, 0}}, 1},
        {"an hour forward then back", {{0, 0}, {1, Hour}, {2, 0}, {17 * Hour, 0}}, 1},
        {"a year ahead, corrected: one more TimeSpan",
         {{0, Year}, {60, 0}, {17 * Hour, 0}, {19 * Hour, 0}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quit();
        std::filesystem::remove(File("/dpr.jpeg"));
        clock->Set(T0);
        int prizes = 0;
        for (const Moment& m : c.moments) {
            At(m);
            if (Daily().GetPrizeIfReady()) ++prizes;
        }
        EXPECT_EQ(prizes, c.prizes);
    }
}

}  // namespace clock_changes
}  // namespace game
