/*
 * Feeds labels with markup to RichText and compares the runs that come back by text, colour,
 * boldness and size. Tags that are understood disappear from the text and change the style of what
 * they enclose; a tag that cannot be applied stays in the text as typed. The last test also covers
 * Strip, which returns only the text.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(RichText, ParsesColourMarkupIntoRuns) {
    const Color base{0.2f, 0.2f, 0.2f, 1};
    const Color red{1, 0, 0, 1};
    struct Case {
        const char* name;
        const char* text;
        std::vector<TextRun> runs;
    };
    // Short hex doubles each digit, so #0f0 is #00ff00. A fourth pair is alpha: 80 hex is 128, or
    // 128 / 255. A closer has to match the innermost open tag: inside <b>, </color> stays as text
    // and the bold goes on until </b>.
    const Case cases[] = {
        {"plain", "Level 5", {{"Level 5", base}}},
        {"one colour",
         "Get <color=#ff0000>100</color> coins",
         {{"Get ", base}, {"100", red}, {" coins", base}}},
        {"short hex and name",
         "<color=#0f0>ok</color><color=red>!</color>",
         {{"ok", {0, 1, 0, 1}}, {"!", red}}},
        {"alpha in hex", "<color=#ff000080>x</color>", {{"x", {1, 0, 0, 128 / 255.0f}}}},
        {"nested bold inside colour",
         "<color=#ff0000>a<b>b</b></color>c",
         {{"a", red}, {"b", red, true}, {"c", base}}},
        {"unclosed runs to the end", "<color=#ff0000>Boss!", {{"Boss!", red}}},
        {"stray closer shows as text", "a</color>b", {{"a</color>b", base}}},
        {"bad colour shows as text", "<color=#zz0000>x</color>", {{"<color=#zz0000>x</color>", base}}},
        {"lone angle bracket", "3 < 5", {{"3 < 5", base}}},
        {"UTF-8 passes through",
         "Grüße, <color=#ff0000>Привіт</color>",
         {{"Grüße, ", base}, {"Привіт", red}}},
        {"mismatched closer shows as text", "<b>x</color></b>", {{"x</color>", base, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto runs = RichText::Parse(c.text, base);
        // Stops here on a different count, since the loop indexes both lists by the same i.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-3f);
            EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-3f);
            EXPECT_NEAR(runs[i].color.b, c.runs[i].color.b, 1e-3f);
            EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-3f);
            EXPECT_EQ(runs[i].bold, c.runs[i].bold);
        }
    }
}

TEST(RichText, MarkupColoursKeepTheLabelsFade) {
    // The tag replaces the label's black with white but, having no alpha of its own, keeps the
    // label's 0.5.
    auto runs = RichText::Parse("<color=#ffffff>x</color>", {0, 0, 0, 0.5f});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0].color.a, 0.5f, 1e-5f);
}

TEST(RichText, SizeTagScalesAgainstTheLabelSize) {
    auto runs = RichText::Parse("a<size=28>B</size>", Color::White(), 14);
    ASSERT_EQ(runs.size(), 2u);
    // The scale is relative to the label size passed in: 28 / 14 = 2.
    EXPECT_FLOAT_EQ(runs[1].sizeScale, 2.0f);
    EXPECT_EQ(RichText::Strip("<b>Win</b> <color=#00ff00>+5</color>"), "Win +5");
}
