/*
 * Checks how ParseOptions turns a list of arguments into battle settings, and what it says when it
 * refuses them. On success the result tests true and its fields are compared; on failure it tests
 * false and the error text is searched for a telling fragment. The accepting tests use ASSERT_TRUE
 * before reading the result, because reading an empty one would be undefined. The argument lists
 * hold only options and their values, without a program name.
 */
#include "app/options.h"

#include <gtest/gtest.h>

TEST(Options, ParsesBattleOptions) {
    std::string error;
    auto o = ParseOptions({"--headless", "--simulate", "--kind", "ships", "--level", "7", "--players", "2",
                           "--seed", "42", "--max-seconds", "90.5", "--data-dir", "/tmp/x"},
                          error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless && o->simulate);
    EXPECT_EQ(o->kind, "ships");
    EXPECT_EQ(*o->level, 7);
    EXPECT_EQ(o->players, 2);
    EXPECT_EQ(*o->seed, 42u);
    EXPECT_DOUBLE_EQ(o->maxSeconds, 90.5);
    EXPECT_EQ(o->dataDir, "/tmp/x");
    // The last two checks cover options that were not given: the clock stays unmoved and
    // collecting stays off.
    EXPECT_EQ(o->clockOffset, 0);
    EXPECT_FALSE(o->collect);
}

// Card level 0 and player level 1000 sit on the edges of their ranges, 0 to 1000 and 1 to 1000.
// The map name contains a space and must arrive whole, as one argument.
TEST(Options, ABatchOfSeatedBattles) {
    std::string error;
    auto o = ParseOptions({"--simulate", "--seeds", "3..999002", "--unit", "Sloop", "--map", "The Forest",
                           "--card-level", "0", "--player-level", "1000"},
                          error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(*o->firstSeed, 3u);
    EXPECT_EQ(*o->lastSeed, 999002u);
    EXPECT_EQ(o->unit, "Sloop");
    EXPECT_EQ(o->map, "The Forest");
    EXPECT_EQ(*o->cardLevel, 0);
    EXPECT_EQ(*o->playerLevel, 1000);
}

// The value begins with a dash, yet it must be read as the number belonging to --clock-offset and
// not as another option. The offset is in seconds, so -86400 is one day back.
TEST(Options, TheClockCanBeMovedEitherWay) {
    std::string error;
    auto o = ParseOptions({"--headless", "--collect", "--clock-offset", "-86400"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->collect);
    EXPECT_EQ(o->clockOffset, -86400);
}

// The order of the list matters: the first name belongs to the first player, so it must come back
// as written.
TEST(Options, ControlsNameEachPlayersSeat) {
    std::string error;
    auto o = ParseOptions({"--controls", "gamepad,keyboard"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->controls, (std::vector<std::string>{"gamepad", "keyboard"}));
}

TEST(Options, RejectsBadValuesWithAClearMessage) {
    // Each case pairs arguments with a piece of the expected message, so the wording around that
    // piece may change freely. Several cases sit just past a limit: level 10001 against 10000, or
    // 251 units against 250. The 125 + 126 case splits its 251 units over two waves, which shows
    // that the limit counts a whole side and not a single wave. The 23-digit frame count is too
    // big even for 64 bits and must be refused, not wrapped round.
    struct Case {
        std::vector<std::string> args;
        const char* fragment;
    } cases[] = {
        {{"--frames", "-3"}, "--frames needs a whole number"},
        {{"--frames"}, "needs a value"},
        {{"--players", "3"}, "0, 1 or 2"},
        {{"--kind", "planes"}, "tanks, ships or soldiers"},
        {{"--level", "0"}, "a level from 1 to 10000"},
        {{"--level", "10001"}, "a level from 1 to 10000"},
        {{"--frames", "999999999999"}, "from 0 to 10000000"},
        {{"--frames", "99999999999999999999999"}, "from 0 to 10000000"},
        {{"--max-seconds", "1e17"}, "at most 100000"},
        {{"--max-seconds", "inf"}, "at most 100000"},
        {{"--after-seconds", "1e9"}, "from 0 to 100000"},
        {{"--forces", std::string(251, 'H') + ":E"}, "at most 250 units a side"},
        {{"--forces", "E:" + std::string(125, 'M') + "/" + std::string(126, 'H')},
         "at most 250 units a side"},
        {{"--max-seconds", "abc"}, "positive number"},
        // Every number option reads one way: plain decimal, nothing before or after it.
        {{"--frames", "0x10"}, "from 0 to 10000000"},
        {{"--frames", " 5"}, "from 0 to 10000000"},
        {{"--max-seconds", "0x10"}, "positive number"},
        {{"--max-seconds", " 5"}, "positive number"},
        {{"--max-seconds", "5 "}, "positive number"},
        {{"--after-seconds", "0x10"}, "from 0 to 100000"},
        {{"--after-seconds", " 5"}, "from 0 to 100000"},
        {{"--after-seconds", "+5"}, "from 0 to 100000"},
        {{"--wat"}, "unknown option '--wat'"},
        {{"--forces", "HM"}, "blue and red waves"},
        {{"--forces", "H:E:M"}, "blue and red waves"},
        {{"--forces", "H/:E"}, "blue and red waves"},
        {{"--forces", "X:E"}, "blue and red waves"},
        {{"--clock-offset", "1.5"}, "--clock-offset needs a whole number of seconds"},
        {{"--clock-offset", "99999999999999"}, "a whole number of seconds"},
        {{"--controls", "keyboard,wheel"}, "keyboard, arrows, gamepad or touch"},
        {{"--controls", "touch,touch,touch"}, "one or two players' controls"},
        // A run that would never print what --collect found must say so rather than drop it.
        {{"--simulate", "--seeds", "5..2"}, "seeds as A..B"},
        {{"--simulate", "--seeds", "7"}, "seeds as A..B"},
        {{"--simulate", "--seeds", "0..1000000"}, "at most 1000000"},
        {{"--seeds", "1..3"}, "--seeds works only with --simulate"},
        {{"--simulate", "--seeds", "1..3", "--seed", "4"}, "cannot be given together"},
        {{"--unit", ""}, "a unit's name"},
        {{"--card-level", "-1"}, "a level from 0 to 1000"},
        {{"--player-level", "0"}, "a level from 1 to 1000"},
        {{"--collect"}, "--collect works only in a plain --headless run"},
        {{"--headless", "--simulate", "--collect"}, "--collect works only in a plain --headless run"},
        {{"--collect", "--screenshot", "f.png", "--headless"},
         "--collect works only in a plain --headless run"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        // A fresh string for each case, so a message left by the previous one cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(ParseOptions(c.args, error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

// An argument of 100000 characters must not flood the error line, whether it is an option's value
// or an unknown option itself.
TEST(Options, ErrorLinesQuoteAtMostEightyCharactersOfAnArgument) {
    const std::string huge(100000, 'x');
    // The first element names its type so that the element type of the list can be deduced; the
    // others convert to it.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--kind", huge}, {"--forces", huge}, {"--frames", huge}, {huge}}) {
        std::string error;
        EXPECT_FALSE(ParseOptions(args, error));
        EXPECT_LT(error.size(), 200u) << error.substr(0, 300);
        EXPECT_NE(error.find(std::string(80, 'x')), std::string::npos) << error;
        // Finding 80 x's but not 81 in a row fixes the cut at exactly 80, and the message gives
        // the full length instead.
        EXPECT_EQ(error.find(std::string(81, 'x')), std::string::npos) << error;
        EXPECT_NE(error.find("100000 characters"), std::string::npos) << error;
    }
}

// Frames, level and seconds are given at their highest accepted values, so a limit that wrongly
// excluded its own end would fail here. The forces come to 100 units a side, the second side as
// two waves of 50, within the 250 allowed.
TEST(Options, BoundsAreAccepted) {
    std::string error;
    auto o = ParseOptions({"--frames", "10000000", "--level", "10000", "--max-seconds", "100000", "--forces",
                           std::string(100, 'H') + ":" + std::string(50, 'E') + "/" + std::string(50, 'M')},
                          error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->frames, 10000000);
    EXPECT_EQ(*o->level, 10000);
}

TEST(Options, HelpListsTheExitCodes) {
    const std::string help = UsageText();
    // Each fragment includes the two spaces between code and text, so a change to the layout of
    // the help also fails this test.
    for (const char* line : {"0  the run ended", "2  bad options", "3  time ran out", "4  not fought",
                             "5  broken data", "6  another copy"})
        EXPECT_NE(help.find(line), std::string::npos) << line;
}

// Giving --forces is enough to select the custom mode. The colon parts the sides and the slash
// parts waves: MM/H:EEE is two units and then one against a single wave of three. The text is kept
// as typed.
TEST(Options, ForcesChooseACustomBattle) {
    std::string error;
    auto o = ParseOptions({"--forces", "MM/H:EEE"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->mode, "custom");
    EXPECT_EQ(o->forces, "MM/H:EEE");
}

TEST(Options, LanguageIsOneOfTheFourCodes) {
    std::string error;
    auto o = ParseOptions({"--language", "bel"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->language, "bel");
    // Without the option the language is an empty string, meaning none was chosen, yet an empty
    // string given as the value is refused below.
    EXPECT_EQ(ParseOptions({}, error)->language, "");
    // Codes are matched exactly: capitals fail, and so does "uk", since the accepted code is "ua".
    for (const char* bad : {"fr", "EN", "", "uk"}) {
        EXPECT_FALSE(ParseOptions({"--language", bad}, error)) << bad;
        EXPECT_NE(error.find("en, de, ua or bel"), std::string::npos) << error;
    }
}
