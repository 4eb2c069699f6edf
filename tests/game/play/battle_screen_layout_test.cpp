// What the battle screen shows must not cover itself or the player's unit: the result panel's
// icons and captions, the split screen's bars, title, pause button and divider, the players'
// markers, the hit glow, and the unit at the top of the map under the interface.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/controller_ui.h"
#include "game/battle/player_view.h"
#include "game/units/tank_body.h"
#include "play_fixture.h"

using namespace play_test;
using game::GameMode;
using game::PlayerMode;

namespace {

/// A screen rectangle, y up, from its corners.
struct Box {
    // The lower left corner is x0, y0 and the upper right one x1, y1. Overlaps relies on x0 <= x1
    // and y0 <= y1.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Strict comparisons, so boxes that only touch do not overlap: 0..10 and 10..20 fail on 10 <
    // 10.
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Lets failure messages show the coordinates of the boxes that collide.
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.x0 << ".." << b.x1 << " x " << b.y0 << ".." << b.y1 << "]";
}

// Takes the smallest and largest coordinates of the four corners, so neither their order nor a
// rotation matters; a rotated control gives the upright box around it. A null object, or one
// without a RectTransform, gives the default box of zeros.
Box BoxOf(engine::GameObject* o) {
    auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return {};
    engine::Vector2 c[4];
    rect->GetWorldCorners(c);
    // Begins at a real corner. Beginning at zero would draw the origin in, turning a control at
    // 100..200 into 0..200.
    Box b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (auto& p : c) {
        b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
        b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// Finds interface parts by name and turns them into boxes for the overlap checks. Tests that go
// through several setups call TearDown and SetUp themselves, so each round has a fresh scene.
struct ScreenLayout : PlayFixture {
    /// The screen sizes a phone or a desktop window gives the game.
    static constexpr int Sizes[][2] = {{1280, 720}, {1920, 1080}, {1440, 720}};

    // Searches below the view's own object, because both players' views contain parts with the
    // same names.
    engine::GameObject* InView(game::PlayerView* view, const std::string& path) const {
        return view ? view->gameObject()->Find(path) : nullptr;
    }
    /// The interface a view draws over the top of its battlefield: its bars and the pause button.
    std::vector<Box> TopInterface(game::PlayerView* view, bool dual) const {
        std::vector<Box> out;
        for (const char* bar : {"Canvas/HealthBar", "Canvas/ReloadBar", "Canvas/PowersBar"})
            out.push_back(BoxOf(InView(view, bar)));
        // The split screen has a pause button of its own, separate from the one for a single
        // player.
        out.push_back(BoxOf(Find(dual ? "ButtonPause2" : "ButtonPause1")));
        return out;
    }
};

}  // namespace

// Ends a won battle on a level whose result shows experience, coins and gems, so that all three
// lines can be measured.
TEST_F(ScreenLayout, TheResultPanelsIconsStandClearOfTheirCaptions) {
    StartData();
    StartCanvasOnly();
    Frame(1);
    game::GameInfo::battleStats.TeamWinner = 1;
    game::GameInfo::battleStats.TimePlayed = 200;  // on a boss level the gems line shows too
    game::GameInfo::Level = 5;
    game::BattleHooks::EndBattle();
    // The panel is opened by EndBattle, so frames must pass before its rectangles are read.
    Frame(2);
    for (const char* item : {"ExpItem", "CoinsItem", "GemsItem"}) {
        SCOPED_TRACE(item);
        engine::GameObject* line = Find(item);
        ASSERT_TRUE(line);
        // Looked up below their own line, since the three lines use the same child names.
        Box icon = BoxOf(line->Find("Icon")), caption = BoxOf(line->Find("Caption")),
            value = BoxOf(line->Find("Value"));
        EXPECT_FALSE(icon.Overlaps(caption)) << icon << " covers " << caption;
        EXPECT_FALSE(caption.Overlaps(value)) << caption << " runs into " << value;
    }
}

// Checks both players' three bars at each of the three sizes, 18 bars in all, against the title,
// the pause button and the divider.
TEST_F(ScreenLayout, SplitScreenBarsTitleAndPauseButtonKeepApart) {
    for (auto [w, h] : Sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        TearDown();
        SetUp();
        // After SetUp and before StartPlay, so that the battle's interface is built at this size.
        engine::Screen::SetResolution(w, h, false);
        StartPlay(GameMode::Tutorial, PlayerMode::Dual);
        Frame(2);
        auto* controller = game::ControllerUI::Instance;
        ASSERT_TRUE(controller && controller->Player1 && controller->Player2);
        Box title = BoxOf(Find("LevelLabel"));
        Box divider = BoxOf(Find("ScreenSplitter"));
        Box pause = BoxOf(Find("ButtonPause2"));
        EXPECT_FALSE(pause.Overlaps(divider))
            << "the pause button " << pause << " sits on the divider " << divider;
        EXPECT_FALSE(pause.Overlaps(title));
        // The loop compares each bar with the shared parts only, not with the other bars.
        for (game::PlayerView* view : {controller->Player1.Get(), controller->Player2.Get()}) {
            for (const char* bar : {"Canvas/HealthBar", "Canvas/ReloadBar", "Canvas/PowersBar"}) {
                SCOPED_TRACE(std::string(view == controller->Player1.Get() ? "player 1 " : "player 2 ") +
                             bar);
                Box b = BoxOf(InView(view, bar));
                EXPECT_FALSE(b.Overlaps(title)) << b << " runs under the title " << title;
                EXPECT_FALSE(b.Overlaps(pause)) << b << " runs under the pause button " << pause;
                EXPECT_FALSE(b.Overlaps(divider));
            }
        }
    }
}

// The two rings must differ in colour and in shape, so that they can be told apart even where
// colours are hard to distinguish.
TEST_F(ScreenLayout, EachPlayerHasAMarkerOfTheirOwn) {
    StartPlay(GameMode::Tutorial, PlayerMode::Dual);
    Frame(2);
    auto* controller = game::ControllerUI::Instance;
    ASSERT_TRUE(controller && controller->Player1 && controller->Player2);
    auto* one = controller->Player1->playerOutline
                    ? controller->Player1->playerOutline->GetComponent<engine::SpriteRenderer>()
                    : nullptr;
    auto* two = controller->Player2->playerOutline
                    ? controller->Player2->playerOutline->GetComponent<engine::SpriteRenderer>()
                    : nullptr;
    // Covers a missing ring as well as a ring without a sprite, since both end up null above.
    ASSERT_TRUE(one && two);
    EXPECT_FALSE(one->color == two->color) << "the two rings look alike";
    EXPECT_NE(one->sprite.path, two->sprite.path) << "the two rings have the same shape";
}

// Checks where the glow may paint and then how it behaves over time, in a full view and in a split
// one.
TEST_F(ScreenLayout, TheHitGlowRedensTheEdgesAndLeavesTheMiddleClear) {
    for (PlayerMode players : {PlayerMode::Single, PlayerMode::Dual}) {
        SCOPED_TRACE(int(players));
        TearDown();
        SetUp();
        StartPlay(GameMode::Tutorial, players);
        Frame(2);
        auto* controller = game::ControllerUI::Instance;
        ASSERT_TRUE(controller && controller->Player1);
        game::PlayerView* view = controller->Player1.Get();
        engine::CanvasGroup* glow = view->DamageGlow.Get();
        ASSERT_TRUE(glow);
        // The view's own canvas, not the screen: in split screen the middle has to be that of one
        // player's half.
        Box whole = BoxOf(InView(view, "Canvas"));
        const float w = whole.x1 - whole.x0, h = whole.y1 - whole.y0;
        // The middle of the view, where the battle is, with a tenth of each side around it.
        Box middle{whole.x0 + 0.1f * w, whole.y0 + 0.1f * h, whole.x1 - 0.1f * w, whole.y1 - 0.1f * h};
        std::vector<engine::Image*> images = glow->gameObject()->GetComponentsInChildren<engine::Image>(true);
        // With no images the loop below would check nothing and pass.
        ASSERT_FALSE(images.empty());
        for (engine::Image* image : images) {
            SCOPED_TRACE(image->gameObject()->name);
            EXPECT_FALSE(BoxOf(image->gameObject()).Overlaps(middle)) << "the glow paints over the battle";
            EXPECT_LE(image->color.a, 0.8f) << "even the rim lets the battle show through";
        }
        view->TweenDamage(10);
        // The peak is kept over the whole run because the frame in which it falls is not fixed;
        // the last alpha alone would only show the fading.
        float brightest = 0.0f;
        for (int i = 0; i < 50; ++i) {
            Frame(1);
            brightest = std::max(brightest, glow->alpha);
        }
        EXPECT_GT(brightest, 0.9f) << "a hit still shows";
        EXPECT_LT(glow->alpha, 0.05f) << "and fades again";
    }
}

// Places the tank against the top edge of the map, near the left side, in the middle and near the
// right side, in both player modes. That is where the camera has the least room to keep it clear
// of the bars.
TEST_F(ScreenLayout, AUnitAtTheTopOfTheMapIsShownBelowTheInterface) {
    for (PlayerMode players : {PlayerMode::Single, PlayerMode::Dual}) {
        for (float x : {-29.0f, 0.0f, 29.0f}) {  // the fixture's map is 60 by 50 around the origin
            SCOPED_TRACE(std::to_string(int(players)) + " at x " + std::to_string(x));
            TearDown();
            SetUp();
            StartPlay(GameMode::Tutorial, players);
            Frame(2);
            game::TankBody* tank = Player1Tank();
            ASSERT_TRUE(tank);
            const float radius = 0.75f;
            // The map reaches from -25 to 25 in height, so a centre at 25 - 0.75 = 24.25 lets the
            // tank touch the edge. Sideways, 29 + 0.75 = 29.75 still lies within 30.
            tank->transform().SetPosition({x, 25.0f - radius});
            // Gives the camera time to follow the tank before positions are projected through it.
            Frame(2);
            game::PlayerView* view = game::ControllerUI::Instance->Player1.Get();
            engine::Camera* cam = view->cam.Get();
            ASSERT_TRUE(cam);
            engine::Vector2 centre = cam->WorldToScreenPoint(tank->transform().GetPosition());
            // Turns the radius into pixels. The orthographic size is half the visible height in
            // world units, so a view 720 pixels high with size 10 would give 0.75 * 720 / 20 = 27
            // pixels. The camera's own pixel height is used, not that of the screen.
            const float r = radius * cam->pixelRect().height / (2.0f * cam->orthographicSize);
            // The square around the tank's circle, so its corners are slightly stricter than the
            // round shape.
            Box unit{centre.x - r, centre.y - r, centre.x + r, centre.y + r};
            for (const Box& part : TopInterface(view, players == PlayerMode::Dual))
                EXPECT_FALSE(unit.Overlaps(part)) << "the unit " << unit << " is under " << part;
        }
    }
}
