/*
 * Checks how a player's camera is held inside the map and how the views on the battle canvas pass
 * between player units. The CameraLimits tests build one view by hand over an empty world and read
 * its limits as the window, the camera size and the map bounds change. The ViewLending tests start
 * real battles through the play fixture, step a few frames so that units can claim their views,
 * then read ControllerUI. There a view is either held by a unit or waiting in playerViewsList, so
 * a death, a respawn or a surplus unit shows up in that list and in the view's target.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/ui/joystick.h"
#include "game/battle/battle_manager.h"
#include "game/battle/camera_bounds_2d.h"
#include "game/battle/controller_ui.h"
#include "game/battle/game_info.h"
#include "game/battle/global_canvas.h"
#include "game/battle/universal_player_view.h"
#include "game/control/input/player_seat.h"
#include "game/control/input/tank_player_input.h"
#include "game/units/tank_body.h"
#include "play_fixture.h"

using namespace play_test;
using game::GameMode;
using game::PlayerMode;

namespace {

// A view with only a camera, over a detached battle manager whose map bounds are given.
struct CameraLimits : ::testing::Test {
    engine::Engine world;
    std::unique_ptr<engine::GameObject> managerHolder;
    game::CameraBounds2D* bounds = nullptr;
    game::UniversalPlayerView* view = nullptr;
    engine::Camera* cam = nullptr;

    void SetUp() override {
        // The aspect sets the half width a camera sees: orthographicSize times aspect, here 5 * 2
        // = 10 units to either side.
        engine::Screen::SetResolution(1000, 500, false);  // aspect 2
        managerHolder = engine::GameObject::Create("BattleManager");
        game::BattleManager::Instance = managerHolder->AddComponent<game::BattleManager>();
        bounds = world.CreateObject("Bounds")->AddComponent<game::CameraBounds2D>();
        bounds->scaleBound = {40, 30};
        game::BattleManager::Instance->Bounds = bounds;
        engine::GameObject* v = world.CreateObject("View");
        engine::GameObject* c = world.CreateObject("Camera", v);
        cam = c->AddComponent<engine::Camera>();
        cam->orthographicSize = 5;
        view = v->AddComponent<game::UniversalPlayerView>();
        view->cam = cam;
    }
    void TearDown() override {
        // Instance is a static pointer to a component owned by managerHolder, which dies with the
        // fixture right after this. Clearing it keeps the next test from reaching a destroyed
        // manager.
        game::BattleManager::Instance = nullptr;
        // The resolution is global, so without the reset the next test would start with this
        // aspect.
        engine::Screen::Reset();
    }
};

}  // namespace

TEST_F(CameraLimits, AspectTwoSizeFiveOnAFortyWideAreaGivesTenEitherSide) {
    // One frame is enough for the view to work out its limits. In x they are 40 / 2 - 5 * 2 = 10
    // from the centre, in y 30 / 2 - 5 = 10.
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(view->maxXPositions.x, -10.0f);
    EXPECT_FLOAT_EQ(view->maxXPositions.y, 10.0f);
    EXPECT_FLOAT_EQ(view->maxYPositions.x, -10.0f);  // 30 high, half height 5
    EXPECT_FLOAT_EQ(view->maxYPositions.y, 10.0f);

    // The centre of the area is the position of the bounds object plus its offset, here (100, 2).
    // Position and offset are set on different axes, so each shows up in its own limit.
    bounds->transform().SetPosition({100, 0});
    bounds->offset = {0, 2};
    // No frame runs after this call, so SetCameraSize itself has to recompute the limits. Size 4
    // sees 8 to either side and 4 up and down, which gives 88 to 112 in x and a lower y limit of
    // -9.
    view->SetCameraSize(4);  // a smaller camera sees less, so it may move further
    EXPECT_FLOAT_EQ(view->maxXPositions.x, 100 - 20 + 8);
    EXPECT_FLOAT_EQ(view->maxXPositions.y, 100 + 20 - 8);
    EXPECT_FLOAT_EQ(view->maxYPositions.x, 2 - 15 + 4);
}

TEST_F(CameraLimits, TheCameraFollowsInsideTheLimitsAndStaysWhenTheTargetIsGone) {
    engine::GameObject* unit = world.CreateObject("Unit");
    view->SetTarget(unit);
    // Each axis is clamped to -10..10 on its own: a unit at (25, 0) leaves the camera at (10, 0),
    // and one at (-30, 40) at (-10, 10). The last case parks the camera at (0, -10), the position
    // expected again after the unit is destroyed, so it must stay last.
    struct Case {
        engine::Vector2 unit, camera;
    } cases[] = {{{3, -2}, {3, -2}}, {{25, 0}, {10, 0}}, {{-30, 40}, {-10, 10}}, {{0, -11}, {0, -10}}};
    for (const Case& c : cases) {
        unit->transform.SetPosition(c.unit);
        world.RunFrames(1);
        // The comparison is exact after a single frame, so any easing of the camera towards its
        // target would fail here.
        EXPECT_EQ(cam->transform().GetPosition(), c.camera) << c.unit.x << "," << c.unit.y;
    }
    world.Destroy(unit);
    world.RunFrames(2);
    EXPECT_EQ(cam->transform().GetPosition(), (engine::Vector2{0, -10}));
}

TEST_F(CameraLimits, AResizedWindowRecomputesTheLimits) {
    world.RunFrames(1);
    engine::Screen::SetResolution(500, 500, false);  // aspect 1: five to either side more
    // Nothing calls SetCameraSize here, so the view has to notice the new aspect during its own
    // frame. The half width falls from 10 to 5 and the limit grows to 20 - 5 = 15.
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(view->maxXPositions.y, 15.0f);
}

struct ViewLending : PlayFixture {};

TEST_F(ViewLending, OnePlayerGetsTheFullScreenViewAndTheOnePlayerButtons) {
    StartPlay(GameMode::Tutorial, PlayerMode::Single);
    Frame(2);
    auto* controller = game::ControllerUI::Instance;
    ASSERT_TRUE(controller && controller->Player1);
    EXPECT_FALSE(controller->Player2);
    EXPECT_TRUE(controller->playerViewsList.empty()) << "the only view is lent";
    game::TankBody* tank = Player1Tank();
    ASSERT_TRUE(tank);
    EXPECT_EQ(controller->Player1->target(), tank->gameObject());
    EXPECT_EQ(controller->Player1->cam->rect, (engine::Rect{0, 0, 1, 1}));
    EXPECT_FALSE(Shown("ScreenSplitter"));
    EXPECT_TRUE(Shown("ButtonPause1"));
    EXPECT_FALSE(Shown("ButtonPause2"));
    EXPECT_TRUE(controller->Player1->playerOutline && controller->Player1->predictingDot);
    EXPECT_EQ(controller->Player1->playerOutline->GetParent(), tank->gameObject())
        << "the outline rides on the unit";
}

TEST_F(ViewLending, TwoPlayersGetLeftAndRightWhateverTheirSides) {
    for (bool oneTeam : {true, false}) {
        SCOPED_TRACE(oneTeam ? "allies" : "opponents");
        // The framework has already run SetUp for this test and will run the last TearDown itself.
        // Tearing down first and setting up again gives each pass a fresh battle and keeps the
        // calls paired.
        TearDown();
        SetUp();
        game::GameInfo::PlayersInOneTeam = oneTeam;
        StartPlay(GameMode::Tutorial, PlayerMode::Dual);
        Frame(2);
        auto* controller = game::ControllerUI::Instance;
        ASSERT_TRUE(controller && controller->Player1 && controller->Player2);
        EXPECT_EQ(controller->Player1->cam->rect, (engine::Rect{0, 0, 0.5f, 1}));
        EXPECT_EQ(controller->Player2->cam->rect, (engine::Rect{0.5f, 0, 0.5f, 1}));
        game::TankBody* p1 = Player1Tank();
        // As allies both players' tanks are in team 1, so two are found and the last is player
        // 2's. As opponents team 2 holds player 2's tank alone. In both cases back() is the second
        // player.
        auto others = PlayerTanks(oneTeam ? 1 : 2);
        ASSERT_TRUE(p1);
        ASSERT_EQ(others.size(), oneTeam ? 2u : 1u);
        EXPECT_EQ(controller->Player1->target(), p1->gameObject())
            << "player 1 is made first and takes the left view";
        EXPECT_EQ(controller->Player2->target(), others.back()->gameObject());
        EXPECT_TRUE(Shown("ScreenSplitter"));
        EXPECT_FALSE(Shown("ButtonPause1"));
        EXPECT_TRUE(Shown("ButtonPause2"));
    }
}

TEST_F(ViewLending, AWatchedBattleHasNoViewsNoSplitterAndOnePauseButton) {
    engine::Screen::SetResolution(1280, 720, false);
    engine::GameObject* sceneCamera = world->CreateObject("Main Camera");
    sceneCamera->tag = "MainCamera";
    // The camera starts off centre and zoomed in to 14, so the checks at the end pass only if the
    // battle itself has reframed it.
    sceneCamera->transform.SetPosition({12, -13});
    auto* cam = sceneCamera->AddComponent<engine::Camera>();
    cam->orthographicSize = 14;
    StartPlay(GameMode::CustomBattle, PlayerMode::MultiLocal, game::InputScheme::Touch,
              game::InputScheme::Touch, OneIdleRed());
    Frame(2);
    auto* controller = game::ControllerUI::Instance;
    ASSERT_TRUE(controller);
    EXPECT_FALSE(controller->Player1);
    EXPECT_FALSE(controller->Player2);
    EXPECT_FALSE(Shown("ScreenSplitter")) << "the scene camera shows one picture";
    EXPECT_TRUE(Shown("ButtonPause1"));
    EXPECT_FALSE(Shown("ButtonPause2"));
    // The fixture's map is 60 by 50 around the origin: all of it in a 16:9 picture.
    EXPECT_NEAR(sceneCamera->transform.GetPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(sceneCamera->transform.GetPosition().y, 0.0f, 1e-4f);
    // The height decides the fit: half of 50 is 25, and at 16:9 that shows about 44 to either
    // side, more than the 30 needed. Fitting the width alone would take only about 16.9 and cut
    // off the top and bottom.
    EXPECT_NEAR(cam->orthographicSize, 25.0f, 1e-4f);
}

TEST_F(ViewLending, AComputerInThePlayersSeatKeepsTheTouchViewWhenAsked) {
    // A battle picture: the computer plays the seat, the view still looks as a phone player's.
    for (bool sticks : {true, false}) {
        SCOPED_TRACE(sticks ? "touch form" : "desktop form");
        TearDown();
        SetUp();
        game::PlayerInputSettings::UseComputerWithTouchViews();
        game::PlayerInputSettings::ComputerShowsSticks = sticks;
        StartPlay(GameMode::Tutorial, PlayerMode::Single, game::InputScheme::Computer,
                  game::InputScheme::Computer);
        Frame(2);
        auto* controller = game::ControllerUI::Instance;
        ASSERT_TRUE(controller && controller->Player1);
        auto* view = dynamic_cast<game::UniversalPlayerView*>(controller->Player1.Get());
        ASSERT_TRUE(view);
        engine::GameObject* unit = view->target();
        ASSERT_TRUE(unit);
        EXPECT_TRUE(unit->GetComponent<game::PlayerSeat>()) << "the view follows the computer-driven unit";
        ASSERT_TRUE(view->joystick && view->shootJoystick);
        // The sticks exist in both forms and only their active state differs. Asking for the state
        // in the hierarchy also covers a stick hidden through its parent.
        EXPECT_EQ(view->joystick->gameObject()->IsActiveInHierarchy(), sticks);
        EXPECT_EQ(view->shootJoystick->gameObject()->IsActiveInHierarchy(), sticks);
        if (sticks) {
            ASSERT_TRUE(view->playerOutline && view->predictingDot);
            EXPECT_EQ(view->playerOutline->GetParent(), unit);
            EXPECT_FALSE(view->predictingDot->IsActiveSelf()) << "nobody aims: no aim marker";
        }
    }
}

TEST_F(ViewLending, AThirdHumanUnitFindsNoViewAndIsRemoved) {
    StartPlay(GameMode::Tutorial, PlayerMode::Single);
    Frame(2);
    // The capture has to be open before the unit is made, because the message may come at any
    // point up to the end of the two frames.
    engine::LogCapture log;
    engine::GameObject* extra = Manager().CreateBlue(game::UnitControlType::PlayerInput, nullptr, nullptr);
    ASSERT_TRUE(extra);
    // The raw pointer must not be used once the unit is destroyed. The Ref turns false at that
    // point, which is how the removal is seen below.
    engine::Ref<engine::GameObject> ref(extra);
    Frame(2);
    EXPECT_TRUE(log.Contains("There is no view for player, unit deleted!"));
    EXPECT_FALSE(ref);
    EXPECT_EQ(Manager().PlayerCount(), 1);
}

TEST_F(ViewLending, ARespawnedUnitTakesTheViewItsPredecessorGaveBack) {
    game::GameInfo::PlayersInOneTeam = false;
    StartPlay(GameMode::Tutorial, PlayerMode::Dual);
    Frame(2);
    auto* controller = game::ControllerUI::Instance;
    game::TankBody* p1 = Player1Tank();
    ASSERT_TRUE(p1);
    // Held so that the check after the respawn can prove the old tank is gone and the one found is
    // a new one.
    engine::Ref<game::TankBody> first(p1);
    p1->ReduceHP(1000, -1);
    Frame(1);
    // A single frame after the death the view is back in the list. It has to be player 1's own
    // view, since that is the one the respawned tank must pick up.
    ASSERT_EQ(controller->playerViewsList.size(), 1u);
    EXPECT_EQ(controller->playerViewsList.back().Get(), controller->Player1.Get());
    Manager().RespawnPlayer(nullptr);
    Frame(2);
    game::TankBody* again = Player1Tank();
    ASSERT_TRUE(again);
    EXPECT_FALSE(first);
    EXPECT_EQ(controller->Player1->target(), again->gameObject());
    EXPECT_TRUE(controller->playerViewsList.empty());
}
