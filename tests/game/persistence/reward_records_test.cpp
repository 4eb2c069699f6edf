/*
 * Damages each of the three reward records in turn and starts the game again. The bad text has to
 * survive in a .corrupt file beside the record, while the record itself is rewritten and counts
 * from zero.
 */
#include <gtest/gtest.h>

#include "game/persistence/reward_fixture.h"

namespace game {
namespace {

using testing::ReadText;
using testing::WriteText;
using RewardRecords = testing::RewardFolder;

TEST_F(RewardRecords, AnUnreadableFileIsKeptAsideAndTheRecordStartsFromDefaults) {
    // Being valid JSON is not enough: the first text has a number where the chest list belongs,
    // and the third is an array instead of an object. The second can't be parsed at all.
    struct Case {
        const char* file;
        const char* text;
    } cases[] = {
        {"/snd.png", "{\"AllChests\": 5}"},
        {"/dpr.jpeg", "\x01 not json"},
        {"/acvnt.txt", "[1, 2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Start();
        // With a chest stored beforehand, a count of zero after the restart shows that the record
        // was really reset.
        Chests().AddChest(*wooden);
        Daily().GetPrizeIfReady();
        Quit();
        WriteText(File(c.file), c.text);
        engine::LogCapture log;
        SynchronizersBase* holder = Start();
        ASSERT_NE(holder, nullptr);
        EXPECT_TRUE(log.Contains(File(c.file)));
        EXPECT_EQ(ReadText(File(std::string(c.file) + ".corrupt")), c.text);
        EXPECT_NE(ReadText(File(c.file)), c.text) << "a sound default is written in its place";
        const std::string which = c.file;
        // Each record is judged by one number that is zero in a new record: chests held, next
        // prize time or achievements completed.
        const int defaults = which == "/snd.png" ? Chests().data.GetChestsCount()
                             : which == "/dpr.jpeg"
                                 ? Daily().data.NextPrizeAt
                                 : holder->achievementSynchronizer->GetAchievementsCompletedCount();
        EXPECT_EQ(defaults, 0);
        Quit();
        // The cases share one folder, so the copy is removed before the next one runs.
        std::filesystem::remove(File(std::string(c.file) + ".corrupt"));
    }
}

}  // namespace
}  // namespace game
