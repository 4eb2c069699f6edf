/*
 * Checks that an object's active state in the hierarchy stays right while flags and parents
 * change, and that updates, enable handlers and routines follow it. The fixture builds a chain of
 * three objects with a ticker on the deepest, and a separate object to move things under. After a
 * change, the engine's answer is compared with one worked out by walking up the parents. Stepping
 * the world then shows whether components really ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/engine.h"

using namespace engine;

namespace {

struct Ticker : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

// The answer the kept state must match: the object and every ancestor active by their own flag.
bool ActiveByWalk(const GameObject* o) {
    // Stops at the first inactive object. Past the topmost parent the pointer is null and the
    // answer is true.
    for (; o; o = o->GetParent())
        if (!o->IsActiveSelf()) return false;
    return true;
}

// The world owns the objects; these are plain pointers into it. The chain is root, child,
// grandchild, with other beside it as a second root.
struct ActiveStateTest : ::testing::Test {
    Engine world;
    GameObject* root = nullptr;
    GameObject* child = nullptr;
    GameObject* grandchild = nullptr;
    GameObject* other = nullptr;
    Ticker* ticker = nullptr;

    void SetUp() override {
        root = world.CreateObject("Root");
        child = world.CreateObject("Child", root);
        grandchild = world.CreateObject("Grandchild", child);
        other = world.CreateObject("Other");
        ticker = grandchild->AddComponent<Ticker>();
    }
    // Compares the engine's answer with the walk for the four objects, not just the changed one,
    // so a change that spreads too far or not far enough is caught.
    void ExpectAllAgree() {
        for (GameObject* o : {root, child, grandchild, other}) {
            SCOPED_TRACE(o->name);
            EXPECT_EQ(o->IsActiveInHierarchy(), ActiveByWalk(o));
        }
        EXPECT_EQ(ticker->IsActiveAndEnabled(), ActiveByWalk(grandchild));
    }
};

}  // namespace

TEST_F(ActiveStateTest, HierarchyStateFollowsFlagsAndParents) {
    struct Case {
        const char* what;
        void (*change)(ActiveStateTest&);
        bool grandchildActive;
    };
    // The cases run in order, and each starts from the state the last one left, so they cannot be
    // reordered or removed singly. For example, "other on again" makes the grandchild active only
    // because the child was moved under other two cases earlier.
    const Case cases[] = {
        {"root off", [](ActiveStateTest& t) { t.root->SetActive(false); }, false},
        {"child off under an inactive root", [](ActiveStateTest& t) { t.child->SetActive(false); }, false},
        {"root on, child still off", [](ActiveStateTest& t) { t.root->SetActive(true); }, false},
        {"child on", [](ActiveStateTest& t) { t.child->SetActive(true); }, true},
        {"other off", [](ActiveStateTest& t) { t.other->SetActive(false); }, true},
        {"child moved under the inactive other", [](ActiveStateTest& t) { t.child->SetParent(t.other); },
         false},
        {"other on again", [](ActiveStateTest& t) { t.other->SetActive(true); }, true},
        {"other off again", [](ActiveStateTest& t) { t.other->SetActive(false); }, false},
        {"child moved to the scene root", [](ActiveStateTest& t) { t.child->SetParent(nullptr); }, true},
        {"grandchild moved under the inactive other",
         [](ActiveStateTest& t) { t.grandchild->SetParent(t.other); }, false},
        {"grandchild back under the child", [](ActiveStateTest& t) { t.grandchild->SetParent(t.child); },
         true},
        {"grandchild off itself", [](ActiveStateTest& t) { t.grandchild->SetActive(false); }, false},
        {"grandchild, off, moved under the active root",
         [](ActiveStateTest& t) { t.grandchild->SetParent(t.root); }, false},
        {"grandchild on", [](ActiveStateTest& t) { t.grandchild->SetActive(true); }, true},
    };
    ExpectAllAgree();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*this);
        EXPECT_EQ(grandchild->IsActiveInHierarchy(), c.grandchildActive);
        ExpectAllAgree();
        // The ticker counts through all the cases, so only the difference over this one step is
        // compared.
        int before = ticker->updates;
        world.Step(0.02f);
        EXPECT_EQ(ticker->updates - before, c.grandchildActive ? 1 : 0) << "Update follows the state";
    }
}

TEST_F(ActiveStateTest, DetachedTreesKeepTheirStateWhenBuiltAndAdopted) {
    // Built outside the world and owned by this variable until Adopt takes it; after that only the
    // plain pointers are used.
    auto tree = GameObject::Create("Tree");
    tree->SetActive(false);
    GameObject* leaf = tree->AddChild(GameObject::Create("Leaf"));
    auto* t = leaf->AddComponent<Ticker>();
    EXPECT_FALSE(leaf->IsActiveInHierarchy()) << "a child added under an inactive parent";
    GameObject* adopted = world.Adopt(std::move(tree));
    world.Step(0.02f);
    EXPECT_EQ(t->updates, 0);
    adopted->SetActive(true);
    EXPECT_TRUE(leaf->IsActiveInHierarchy());
    // One step has passed since activation, so exactly one update is expected; the step taken
    // while inactive left none behind.
    world.Step(0.02f);
    EXPECT_EQ(t->updates, 1);

    // A subtree taken under an inactive parent at adoption, then given back to the scene.
    root->SetActive(false);
    auto branch = GameObject::Create("Branch");
    GameObject* twig = branch->AddChild(GameObject::Create("Twig"));
    GameObject* placed = world.Adopt(std::move(branch), root);
    EXPECT_FALSE(twig->IsActiveInHierarchy());
    // The twig's own flag was never changed, so leaving the inactive root is enough to make it
    // active again.
    placed->SetParent(nullptr);
    EXPECT_TRUE(twig->IsActiveInHierarchy());
}

TEST_F(ActiveStateTest, HandlersSeeTheNewStateWhileItChanges) {
    struct Watcher : Component {
        std::vector<bool> seen;
        void OnEnable() override { seen.push_back(gameObject()->IsActiveInHierarchy()); }
        void OnDisable() override { seen.push_back(gameObject()->IsActiveInHierarchy()); }
    };
    auto* w = grandchild->AddComponent<Watcher>();
    root->SetActive(false);
    child->SetParent(other);
    other->SetActive(false);
    child->SetParent(root);
    root->SetActive(true);
    // True when the component is added, false as root goes off, true under the active other, false
    // as other goes off. Moving under the inactive root changes nothing and calls no handler;
    // turning root on gives the last true.
    EXPECT_EQ(w->seen, (std::vector<bool>{true, false, true, false, true}));
}

namespace {
// Loops started on one component share its frame count, so two of them add two for each frame. A
// loop waits before it counts and does not end by itself.
struct Looper : Component {
    int frames = 0;
    Routine Loop() {
        for (;;) {
            co_await WaitForNextFrame();
            ++frames;
        }
    }
    Routine Once() { co_return; }
};
}  // namespace

TEST_F(ActiveStateTest, DeactivationEndsTheRoutinesOfItsOwnComponentsOnly) {
    auto* a = child->AddComponent<Looper>();
    auto* b = other->AddComponent<Looper>();
    auto* quiet = child->AddComponent<Looper>();  // ends its only routine at once
    // A routine that has already finished when the start returns gives the id 0, so there is
    // nothing to stop later.
    EXPECT_EQ(quiet->StartCoroutine(quiet->Once()), 0u);
    uint64_t first = a->StartCoroutine(a->Loop());
    a->StartCoroutine(a->Loop());
    b->StartCoroutine(b->Loop());
    world.RunFrames(1);  // the loops are under way from here
    // Frames counted over the next two frames, by a's and b's loops.
    auto counted = [&] {
        int fa = a->frames, fb = b->frames;
        world.RunFrames(2);
        return std::vector<int>{a->frames - fa, b->frames - fb};
    };
    // Two loops on a over two frames give 4, and one loop on b gives 2.
    EXPECT_EQ(counted(), (std::vector<int>{4, 2}));

    a->StopCoroutine(first);
    EXPECT_EQ(counted(), (std::vector<int>{2, 2})) << "a's other loop goes on";
    root->SetActive(false);  // ends a's routines, not b's
    EXPECT_EQ(counted(), (std::vector<int>{0, 2}));
    // Only b's loop is left: b sits on other, which is not below root.
    EXPECT_EQ(world.RoutineCount(), 1u);

    // Started again after the old entries were swept, and stopped by destruction.
    root->SetActive(true);
    // Turning root on again does not bring back the ended loops. The check below expects 2 from
    // this one new loop; an old one still running would raise it.
    a->StartCoroutine(a->Loop());
    world.RunFrames(1);
    EXPECT_EQ(counted(), (std::vector<int>{2, 2}));
    // Covers both ways of destruction: the whole object that carries a, and only the component b,
    // whose object stays.
    world.Destroy(child);
    world.Destroy(b);
    world.RunFrames(1);
    EXPECT_EQ(world.RoutineCount(), 0u);
}
