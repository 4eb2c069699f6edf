/*
 * Pins down when and how route requests are answered, stepping a small world frame by frame. A
 * request goes from a Seeker, or straight to the Pathfinder, into a queue; the callback then runs
 * in a later frame and appends an Answer that the test compares. A request made between frames
 * belongs to the coming frame, so its answer takes two steps. The other tests cover what changes
 * that: cancelling, destroying either side, a limit per frame and having no active Pathfinder.
 */
#include "engine/pathfinding/pathfinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/pathfinding/ai_destination_setter.h"
#include "engine/pathfinding/seeker.h"
#include "engine/reflect/component_registry.h"
#include "engine/scene/engine.h"

using namespace engine;

namespace {

struct Answer {
    int64_t frame;
    bool error;
    size_t waypoints;
    std::string tag;
};

// Asks for a route from inside its own Update, once, at the given frame.
struct Requester : Component {
    // Both atFrame and answers must be set before the world steps, as the callback writes through
    // the pointer without a check.
    int64_t atFrame = 0;
    std::vector<Answer>* answers = nullptr;
    bool insideRequest = false;
    bool calledInsideRequest = false;
    void Update() override {
        if (Time::frameCount != atFrame) return;
        // The flag is up only while StartPath runs, so a callback that sees it set was called from
        // inside the request.
        insideRequest = true;
        // Needs a Seeker on the same object; the result of GetComponent is used unchecked.
        gameObject()->GetComponent<Seeker>()->StartPath({0.5f, 0.5f}, {8.5f, 0.5f}, [this](const Path& p) {
            if (insideRequest) calledInsideRequest = true;
            answers->push_back({Time::frameCount, p.error, p.vectorPath.size(), "update"});
        });
        insideRequest = false;
    }
};

// The 10 x 10 grid centred on (5, 5) covers (0, 0) to (10, 10), so node centres lie at halves and
// (0.5, 0.5) is node (0, 0). After a test destroys the path-finder and steps the world, finder
// must not be used until it is set again.
struct PathfinderTest : ::testing::Test {
    Engine world;
    Pathfinder* finder = nullptr;
    std::vector<Answer> answers;

    void SetUp() override {
        finder = world.CreateObject("A*")->AddComponent<Pathfinder>();
        finder->Graph().SetCenter({5, 5});
        finder->Graph().SetDimensions(10, 10, 1.0f);
    }
    Seeker* MakeSeeker(const char* name = "Unit") { return world.CreateObject(name)->AddComponent<Seeker>(); }
    OnPathDelegate Record(std::string tag) {
        // The tag is captured by value because the callback runs in a later frame, long after
        // Record has returned.
        return [this, tag](const Path& p) {
            answers.push_back({Time::frameCount, p.error, p.vectorPath.size(), tag});
        };
    }
};

}  // namespace

TEST_F(PathfinderTest, FirstLivePathfinderIsActiveUntilDestroyed) {
    EXPECT_EQ(Pathfinder::active, finder);
    auto* second = world.CreateObject("Second")->AddComponent<Pathfinder>();
    EXPECT_EQ(Pathfinder::active, finder);
    world.Destroy(finder->gameObject());
    // Destroy takes effect during the step, so active is checked only after it.
    world.Step(0.02f);
    EXPECT_EQ(Pathfinder::active, nullptr) << "the second is not promoted";
    world.Destroy(second->gameObject());
    world.Step(0.02f);
    auto* third = world.CreateObject("Third")->AddComponent<Pathfinder>();
    EXPECT_EQ(Pathfinder::active, third);
}

TEST_F(PathfinderTest, AnswerComesInALaterFrameNeverInsideTheRequest) {
    // Seekers updated before and after the path-finder in the frame: both hear back next frame.
    world.Destroy(finder->gameObject());
    world.Step(0.02f);
    // Units are created on both sides of the new path-finder, so that neither order of updating
    // gives an answer in the same frame.
    auto addRequester = [&](const char* name) {
        GameObject* unit = world.CreateObject(name);
        unit->AddComponent<Seeker>();
        auto* r = unit->AddComponent<Requester>();
        r->atFrame = Time::frameCount;  // the coming frame
        r->answers = &answers;
    };
    addRequester("before");
    finder = world.CreateObject("A*")->AddComponent<Pathfinder>();
    finder->Graph().SetCenter({5, 5});
    finder->Graph().SetDimensions(10, 10, 1.0f);
    addRequester("after");
    // Read before the step, this is the number the coming frame will have, the same one the
    // requesters wait for.
    int64_t requestFrame = Time::frameCount;
    world.Step(0.02f);  // frame of the requests
    EXPECT_TRUE(answers.empty());
    world.Step(0.02f);
    ASSERT_EQ(answers.size(), 2u);
    for (auto& a : answers) {
        EXPECT_EQ(a.frame, requestFrame + 1);
        EXPECT_FALSE(a.error);
        // From (0.5, 0.5) to (8.5, 0.5) the straight route crosses nodes 0 to 8 of the bottom row,
        // nine in all.
        EXPECT_EQ(a.waypoints, 9u);
    }
    for (auto* r : world.FindObjectsOfType<Requester>()) EXPECT_FALSE(r->calledInsideRequest);

    // A request made between frames counts as made in the coming frame (it sees that frame's
    // number), so the answer comes in the one after.
    Seeker* s = MakeSeeker();
    world.Step(0.02f);
    answers.clear();
    s->StartPath({0.5f, 0.5f}, {0.5f, 9.5f}, Record("between"));
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(s->IsDone());
    world.Step(0.02f);
    EXPECT_TRUE(answers.empty());
    world.Step(0.02f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(s->IsDone());
    EXPECT_EQ(s->GetCurrentPath()->state, PathCompleteState::Complete);
}

TEST_F(PathfinderTest, DestroyedSeekerGetsNoCallback) {
    Seeker* s = MakeSeeker();
    world.Step(0.02f);
    s->StartPath({0.5f, 0.5f}, {8.5f, 8.5f}, Record("seeker"));
    // The same request is made directly, with the seeker passed as owner, so both ways of asking
    // must fall silent when it is destroyed.
    finder->StartPath({0.5f, 0.5f}, {8.5f, 8.5f}, Record("owned"), s);
    world.Destroy(s->gameObject());
    world.RunFrames(3);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(finder->PendingCount(), 0u) << "dropped requests leave the queue";
}

TEST_F(PathfinderTest, NewRequestCancelsThePendingOne) {
    Seeker* s = MakeSeeker();
    world.Step(0.02f);
    // The returned paths are kept to look at their state after the callbacks have or have not run.
    auto first = s->StartPath({0.5f, 0.5f}, {8.5f, 0.5f}, Record("first"));
    auto second = s->StartPath({0.5f, 0.5f}, {0.5f, 8.5f}, Record("second"));
    EXPECT_TRUE(first->IsCancelled());
    world.RunFrames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].tag, "second");
    EXPECT_FALSE(first->IsDone()) << "a cancelled request is never computed";

    answers.clear();
    s->StartPath({0.5f, 0.5f}, {8.5f, 0.5f}, Record("cancelled"));
    // An explicit cancel is silent as well: the callback does not even get an error.
    s->CancelCurrentPathRequest();
    world.RunFrames(2);
    EXPECT_TRUE(answers.empty());
}

TEST_F(PathfinderTest, CallbackMayAskForTheNextRoute) {
    Seeker* s = MakeSeeker();
    world.Step(0.02f);
    int64_t firstFrame = 0;
    // The locals are captured by reference, which works because the frames run before the test
    // returns.
    s->StartPath({0.5f, 0.5f}, {8.5f, 0.5f}, [&](const Path&) {
        firstFrame = Time::frameCount;
        s->StartPath({8.5f, 0.5f}, {8.5f, 8.5f}, Record("second"));
    });
    // The first request counts in frame one and is answered in frame two; the second, made in that
    // callback, is answered in frame three.
    world.RunFrames(3);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].frame, firstFrame + 1);
    EXPECT_FALSE(answers[0].error);
}

TEST_F(PathfinderTest, ErrorsReachTheCallback) {
    // Only column 4, with its centres at x = 4.5, matches. It is blocked in every row, so the grid
    // falls into two halves.
    finder->Scan([](Vector2 c, float) { return c.x > 4 && c.x < 5; });  // a wall across the grid
    Seeker* s = MakeSeeker();
    world.Step(0.02f);
    auto p = s->StartPath({0.5f, 0.5f}, {8.5f, 0.5f}, Record("walled"));
    world.RunFrames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].error);
    EXPECT_EQ(p->state, PathCompleteState::Error);
    EXPECT_FALSE(p->errorLog.empty());
}

TEST_F(PathfinderTest, WorkPerFrameIsBoundedAndFirstComeFirstServed) {
    finder->maxPathsPerFrame = 2;
    world.Step(0.02f);
    // The requests go to the path-finder directly, since a seeker would cancel each one when the
    // next came.
    for (int i = 0; i < 5; ++i)
        finder->StartPath({0.5f, 0.5f}, {8.5f, float(i) + 0.5f}, Record(std::to_string(i)));
    world.Step(0.02f);  // the frame the requests count as made in
    EXPECT_TRUE(answers.empty());
    std::vector<size_t> perFrame;
    for (int f = 0; f < 4; ++f) {
        size_t before = answers.size();
        world.Step(0.02f);
        perFrame.push_back(answers.size() - before);
    }
    // Five requests at two per frame take three frames; the fourth step shows that nothing is
    // answered twice.
    EXPECT_EQ(perFrame, (std::vector<size_t>{2, 2, 1, 0}));
    ASSERT_EQ(answers.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(answers[size_t(i)].tag, std::to_string(i));
}

TEST_F(PathfinderTest, WithoutAPathfinderTheSeekerAnswersAnErrorNextFrame) {
    world.Destroy(finder->gameObject());
    Seeker* s = MakeSeeker();
    world.Step(0.02f);
    ASSERT_EQ(Pathfinder::active, nullptr);
    s->StartPath({0.5f, 0.5f}, {8.5f, 0.5f}, Record("alone"));
    EXPECT_FALSE(s->IsDone());
    // The error keeps the timing of a computed answer: nothing in the request's own frame, then
    // the callback in the next.
    world.Step(0.02f);
    EXPECT_TRUE(answers.empty());
    world.Step(0.02f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].error);
}

TEST_F(PathfinderTest, PathfinderDestroyedWithRequestsPendingFailsThem) {
    Seeker* s = MakeSeeker();
    world.Step(0.02f);
    s->StartPath({0.5f, 0.5f}, {8.5f, 0.5f}, Record("orphan"));
    // The request is still waiting when its path-finder goes, so it has to end with an error
    // rather than leave the seeker waiting for good.
    world.Destroy(finder->gameObject());
    world.Step(0.02f);  // the path-finder goes at the end of this frame
    world.Step(0.02f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].error);
    EXPECT_TRUE(s->IsDone());
}

TEST(PathfinderComponents, AreRegisteredAndReadTheirGridFromAuthoredFields) {
    Engine world;
    for (const char* name : {"Pathfinder", "Seeker", "AIDestinationSetter"})
        EXPECT_NE(ComponentRegistry::Find(name), nullptr) << name;

    const auto* entry = ComponentRegistry::Find("Pathfinder");
    auto component = entry->make();
    ReadContext ctx;
    // The fields are filled while the component is still held by the local pointer. It is moved
    // into the object afterwards, and the checks through Graph() show that the authored size and
    // centre reached the grid.
    ReadFields(
        *entry->fields, component.get(),
        Json::parse(
            R"({"center": [12, -13], "width": 60, "depth": 50, "nodeSize": 1, "maxPathsPerFrame": 4})"),
        ctx);
    ASSERT_TRUE(ctx.Ok()) << ctx.FirstError();
    auto* finder = static_cast<Pathfinder*>(world.CreateObject("A*")->AddComponent(std::move(component)));
    EXPECT_EQ(finder->Graph().Width(), 60);
    EXPECT_EQ(finder->Graph().Depth(), 50);
    EXPECT_EQ(finder->Graph().Center(), (Vector2{12, -13}));
    EXPECT_EQ(finder->maxPathsPerFrame, 4);
}
