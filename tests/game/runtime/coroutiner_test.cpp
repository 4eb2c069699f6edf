/*
 * Checks waiting in game time and in real time, and objects that outlive a scene change. Each test
 * builds its own world and steps it in frames of 0.02 seconds, so waits are checked by counting
 * frames. Time scale and the list of persistent ids are static and shared by all worlds, so the
 * tests that change them put them back.
 */
#include "game/runtime/coroutiner.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"
#include "game/runtime/dont_destroy_on_load.h"

using namespace game;

namespace {

struct RealWaiter : engine::Component {
    bool done = false;
    engine::Routine Run(float seconds) {
        co_await Coroutiner::WaitForRealSeconds(seconds);
        done = true;
    }
};

}  // namespace

TEST(Coroutiner, FirstLiveRunnerIsTheInstanceUntilDestroyed) {
    engine::Engine world;
    auto* first = world.CreateObject("Runner")->AddComponent<Coroutiner>();
    world.CreateObject("Second")->AddComponent<Coroutiner>();
    EXPECT_EQ(Coroutiner::Instance, first);
    world.Destroy(first->gameObject());
    // The destroyed runner is gone after this step. The second runner, though alive, does not take
    // over; only one created later becomes the instance.
    world.Step(0.02f);
    EXPECT_EQ(Coroutiner::Instance, nullptr);
    auto* third = world.CreateObject("Third")->AddComponent<Coroutiner>();
    EXPECT_EQ(Coroutiner::Instance, third);
}

TEST(Coroutiner, WaitForCallsBackAfterGameTimeAndStandsStillWhilePaused) {
    engine::Engine world;
    auto* runner = world.CreateObject("Runner")->AddComponent<Coroutiner>();
    int calls = 0;
    runner->WaitFor(1.0f, [&] { ++calls; });
    engine::LogCapture log;
    runner->WaitFor(0.5f, nullptr);  // only waits and logs
    engine::Time::timeScale = 0.0f;
    world.RunFrames(100);
    EXPECT_EQ(calls, 0);
    engine::Time::timeScale = 1.0f;
    // The 100 paused frames count for nothing. These 49 make 0.98 seconds, just short of the wait,
    // and two more make 1.02.
    world.RunFrames(49);
    EXPECT_EQ(calls, 0);
    world.RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Count("Coroutiner"), 2u);
}

TEST(Coroutiner, RealSecondsKeepCountingWhileGameTimeStands) {
    engine::Engine world;
    auto* waiter = world.CreateObject("Waiter")->AddComponent<RealWaiter>();
    engine::Time::timeScale = 0.0f;
    waiter->StartCoroutine(waiter->Run(10.0f));
    world.RunFrames(499);  // 9.98 real seconds
    EXPECT_FALSE(waiter->done);
    world.RunFrames(2);
    EXPECT_TRUE(waiter->done);
    engine::Time::timeScale = 1.0f;
}

TEST(DontDestroyOnLoad, SecondCopyOfAPersistentObjectIsDestroyed) {
    DontDestroyOnLoad::instances.clear();
    engine::Engine world;
    // Every load builds a new holder with the same id, so the second load brings in a duplicate of
    // the one that persisted.
    world.SetSceneLoader([](engine::Engine& w, const std::string&) {
        auto holder = engine::GameObject::Create("Holder");
        holder->AddComponent<DontDestroyOnLoad>()->_id = 4;
        w.Adopt(std::move(holder));
        return true;
    });
    ASSERT_TRUE(world.LoadSceneNow("First"));
    ASSERT_EQ(world.PersistentRoots().size(), 1u);
    engine::GameObject* kept = world.PersistentRoots()[0].get();
    ASSERT_TRUE(world.LoadSceneNow("First"));
    // The duplicate is gone only after a step, and the pointer comparison below shows that the
    // older object is the survivor.
    world.Step(0.02f);
    ASSERT_EQ(world.PersistentRoots().size(), 1u);
    EXPECT_EQ(world.PersistentRoots()[0].get(), kept);
    EXPECT_EQ(world.Find("Holder"), kept);
    EXPECT_EQ(DontDestroyOnLoad::instances, std::vector<int>{4});
    DontDestroyOnLoad::instances.clear();
}
