/*
 * Checks the order and timing of component callbacks, the end of destroyed objects, coroutine
 * clocks and component lookups. Recorder writes "label:hook" into the vector that journal points
 * at, which the fixture sets to its own lines; a test then steps the world and compares the list.
 * Awake and OnEnable are reported at once, whereas Start, the frame hooks and destruction need a
 * step. Clearing lines drops the calls made so far.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/engine.h"

using namespace engine;

namespace {

// Null outside a running test, which makes Note drop the call. The world is torn down after
// TearDown, so what its components report then goes nowhere.
std::vector<std::string>* journal = nullptr;

struct Recorder : Component {
    std::string label;
    explicit Recorder(std::string l = "r") : label(std::move(l)) {}
    void Note(const char* what) {
        if (journal) journal->push_back(label + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

struct LifecycleTest : ::testing::Test {
    std::vector<std::string> lines;
    Engine world;
    void SetUp() override { journal = &lines; }
    void TearDown() override { journal = nullptr; }
};

}  // namespace

TEST_F(LifecycleTest, CopyRunsAwakeAndEnableNowAndStartBeforeFirstStep) {
    auto tree = GameObject::Create("Unit");
    tree->AddComponent<Recorder>("a");
    tree->AddChild(GameObject::Create("Child"))->AddComponent<Recorder>("b");
    EXPECT_TRUE(lines.empty()) << "a detached tree gets no calls";
    world.Adopt(std::move(tree));
    EXPECT_EQ(lines, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
    lines.clear();
    // A step of exactly one fixed interval makes a FixedUpdate due, which is what lines[2] looks
    // for.
    world.Step(Time::fixedDeltaTime);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "a:Start");
    EXPECT_EQ(lines[1], "b:Start");
    EXPECT_EQ(lines[2], "a:FixedUpdate");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameCalls) {
    GameObject* o = world.CreateObject("o");
    auto* r = o->AddComponent<Recorder>();
    world.Step(0.02f);
    r->SetEnabled(false);
    // Cleared after the switch, so that an OnDisable it reports does not count as a frame call.
    lines.clear();
    world.Step(0.02f);
    EXPECT_TRUE(lines.empty());
    r->SetEnabled(true);
    EXPECT_EQ(lines, (std::vector<std::string>{"r:OnEnable"}));
}

TEST_F(LifecycleTest, DestroyedObjectReadsAsNoneAfterTheFrame) {
    GameObject* o = world.CreateObject("o");
    Ref<GameObject> ref(o);
    Ref<Recorder> comp(o->AddComponent<Recorder>());
    world.Destroy(o);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    world.Step(0.02f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_EQ(lines.back(), "r:OnDestroy");
}

namespace {
struct Ticker : Component {
    int gameTicks = 0, realTicks = 0;
    // The loop has no exit: co_await hands control back until the wait is over, and the routine
    // goes away with its owner.
    Routine GameLoop() {
        for (;;) {
            co_await WaitForSeconds(1.0f);
            ++gameTicks;
        }
    }
    Routine RealLoop() {
        for (;;) {
            co_await WaitForSecondsRealtime(1.0f);
            ++realTicks;
        }
    }
    void Start() override {
        StartCoroutine(GameLoop());
        StartCoroutine(RealLoop());
    }
};
}  // namespace

TEST_F(LifecycleTest, GameTimeRoutinesStandStillAtScaleZeroRealTimeOnesGoOn) {
    auto* t = world.CreateObject("t")->AddComponent<Ticker>();
    // At 0.02 s a frame this is 2.02 s; the extra frame keeps rounding from holding back the
    // second tick.
    world.RunFrames(101);  // a little over 2 s
    EXPECT_EQ(t->gameTicks, 2);
    EXPECT_EQ(t->realTicks, 2);
    Time::timeScale = 0;
    // 150 frames are 3 s of real time: realTicks goes from 2 to 5 while gameTicks stays at 2.
    world.RunFrames(150);
    EXPECT_EQ(t->gameTicks, 2);
    EXPECT_EQ(t->realTicks, 5);
    Ref<GameObject> owner(t->gameObject());
    world.Destroy(t->gameObject());
    world.Step(0.02f);
    // Both routines were still waiting, the game one on a stopped clock, and went with the
    // destroyed object.
    EXPECT_EQ(world.RoutineCount(), 0u);
}

namespace {
// Has only a LateUpdate: the engine stops offering it the other two hooks, and keeps the order
// of those that have them.
struct LateOnly : Component {
    void LateUpdate() override {
        if (journal) journal->push_back("late");
    }
};
struct Marker : Component {};
struct OtherMarker : Component {};
}  // namespace

TEST_F(LifecycleTest, ComponentsWithoutAHookKeepTheOthersInOrder) {
    GameObject* o = world.CreateObject("o");
    o->AddComponent<LateOnly>();
    // Added after LateOnly, so "late" must come before "a:LateUpdate" below.
    o->AddComponent<Recorder>("a");
    world.CreateObject("p")->AddComponent<Recorder>("b");
    for (int frame = 0; frame < 3; ++frame) {
        lines.clear();
        world.Step(Time::fixedDeltaTime);
        SCOPED_TRACE(frame);
        if (frame == 0) continue;  // the first frame also starts them
        EXPECT_EQ(lines, (std::vector<std::string>{"a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:Update",
                                                   "late", "a:LateUpdate", "b:LateUpdate"}));
    }
}

TEST_F(LifecycleTest, KeptLookupsFollowAddedAndDestroyedComponents) {
    GameObject* o = world.CreateObject("o");
    EXPECT_EQ(o->GetComponent<Marker>(), nullptr) << "a miss is kept too";
    auto* m = o->AddComponent<Marker>();
    EXPECT_EQ(o->GetComponent<Marker>(), m) << "adding forgets the kept miss";
    // A lookup by base class matches derived types: m here, and other once m is destroyed.
    EXPECT_EQ(o->GetComponent<Component>(), m);
    // More types than the kept slots, asked twice over, answer the same.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(o->GetComponent<OtherMarker>(), nullptr);
        EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
        EXPECT_EQ(o->GetComponent<LateOnly>(), nullptr);
        EXPECT_EQ(o->GetComponent<Marker>(), m);
    }
    auto* other = o->AddComponent<OtherMarker>();
    world.Destroy(m);
    // The component goes during the step, so the lookups after it must not answer from what was
    // kept before.
    world.Step(Time::fixedDeltaTime);
    EXPECT_EQ(o->GetComponent<Marker>(), nullptr) << "a destroyed component is not answered";
    EXPECT_EQ(o->GetComponent<Component>(), other);
}
