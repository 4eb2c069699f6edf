/*
 * Pins the three campaign tables row by row by turning each row of forces into a short string and
 * comparing it with the expected one. A changed driver, wave or order then shows up as a readable
 * difference in a numbered row.
 */
#include "game/battle/campaign_tables.h"

#include <gtest/gtest.h>

#include <string>

using namespace game;

namespace {

// "MM|EE" style: blue waves, then red waves, each wave its drivers' letters.
std::string Row(const BattleForces& row) {
    // Waves are separated by a space, so "MM M" is two waves and "MMM" is one. A driver other than
    // the three computer levels becomes '?', and outsiders add a suffix, so neither can slip into
    // a table unnoticed.
    auto side = [](const std::vector<Wave>& waves) {
        std::string s;
        for (size_t i = 0; i < waves.size(); ++i) {
            if (i) s += ' ';
            for (UnitControlType c : waves[i].UnitHardness)
                s += c == UnitControlType::Easy     ? 'E'
                     : c == UnitControlType::Medium ? 'M'
                     : c == UnitControlType::Hard   ? 'H'
                                                    : '?';
        }
        return s;
    };
    return side(row.Blue) + "|" + side(row.Red) + (row.Outsiders.empty() ? "" : "|outsiders");
}

void ExpectTable(const std::vector<BattleForces>& table, const std::vector<std::string>& expected) {
    // Stops before the loop, which would otherwise index past the end of expected.
    ASSERT_EQ(table.size(), expected.size());
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_EQ(Row(table[i]), expected[i]);
    }
}

}  // namespace

TEST(CampaignTables, TanksHaveTenRows) {
    ExpectTable(TanksCampaignTable(),
                {"MM|EE", "MME|EE EE", "MM|EM EM", "MM M|EM EM EM", "EM M|HMMM HM", "MMM M|HMM HM M",
                 "EMH MMM|HMM MM EE", "E MMM|HM MMEE", "EM MM|EM HM MEE", "EM MM|MEE MEE MEE"});
}

TEST(CampaignTables, ShipsHaveElevenRows) {
    ExpectTable(ShipsCampaignTable(), {"MM|EE", "MM|EEM EE", "M M|EE EE", "ME M|MMHM MMHM", "ME M|MMHM EEE",
                                       "MH H|MMEM EEEE", "HH H|MMEM EEEE EEEE", "EE H H|MMEM EE HH",
                                       "HH HH|MHEHEEH", "HH|MHEH M E", "MH H|MHEH ME ME E"});
}

TEST(CampaignTables, SoldiersHaveTenRows) {
    ExpectTable(SoldiersCampaignTable(),
                {"MM|EE", "MH|EE EE", "M M|EE E E", "MM MM|EE EE EE EE", "MM|EEE EEE", "MM H|MMMMM",
                 "MM MM|MMMMM MMH", "M M M|EEM EMH EMH", "M MM M|EE EE EM EM EM", "M MM|EE EEE"});
}

TEST(CampaignTables, EveryCallBuildsAFreshEqualTable) {
    auto a = TanksCampaignTable();
    auto b = TanksCampaignTable();
    EXPECT_EQ(a, b);
    // Changes only this copy. If the tables shared their waves, the next call would return the
    // emptied one and compare equal.
    a[0].Red[0].UnitHardness.clear();
    EXPECT_NE(a, TanksCampaignTable());
}
