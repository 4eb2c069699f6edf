/*
 * Loads scenes by name through an Engine that has SceneFiles installed, and checks both the
 * objects made and what remains when a load is refused. LoadSceneNow gives its answer at once,
 * while LoadScene is followed by a frame before its result is checked. Probe components count
 * their awakes and destroys in shared counters, which show whether a failed load touched anything.
 */
#include "engine/resources/scene_files.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/engine.h"
#include "probe_types.h"

using namespace engine;

namespace {

class SceneFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(probe::DataRoot("resources"));
        Resources::ClearErrors();
        // The counters are shared by the probe components of the whole process, so they are zeroed
        // before this test's world makes any object.
        probe::counters = {};
        SceneFiles::Install(world);
    }
    void TearDown() override {
        Resources::SetRoot(Resources::DefaultRoot());
        Resources::ClearErrors();
    }
    // Destroyed after TearDown, so whatever its end adds to the counters comes before the next
    // SetUp zeroes them.
    Engine world;
};

TEST_F(SceneFilesTest, LoadingASceneBuildsItsObjectsAndClearsThePreviousScene) {
    EXPECT_EQ(SceneFiles::FirstScene(), "Lobby");
    ASSERT_TRUE(world.LoadSceneNow(SceneFiles::FirstScene())) << Resources::LastError();
    ASSERT_EQ(world.SceneRoots().size(), 2u);
    GameObject* keeper = world.Find("Keeper");
    GameObject* menu = world.Find("Menu");
    ASSERT_TRUE(keeper && menu);
    EXPECT_EQ(menu->GetComponent<probe::Body>()->turret.Get(), keeper)
        << "scene references start at a root's name";
    world.DontDestroyOnLoad(keeper);
    EXPECT_EQ(probe::counters.awakes, 2);

    // The change of scene is only requested here; the frame below carries it out.
    world.LoadScene("Arena");
    world.RunFrames(1);
    EXPECT_EQ(world.ActiveSceneName(), "Arena");
    EXPECT_EQ(world.Find("Menu"), nullptr);
    EXPECT_EQ(probe::counters.destroys, 1) << "the menu's body, not the kept object";
    // The same pointer as before: the kept object was carried over and not built again.
    EXPECT_EQ(world.Find("Keeper"), keeper);

    GameObject* player = world.Find("Player");
    ASSERT_TRUE(player) << "a scene object made from a template, renamed";
    EXPECT_TRUE(player->Find("Turret/Muzzle"));
    auto* camera = world.Find("Camera")->GetComponent<probe::Body>();
    // References from one scene object into another one made from a template must reach the
    // finished copy, both for an object and for a component on it.
    EXPECT_EQ(camera->turret.Get(), player->Find("Turret"));
    EXPECT_EQ(camera->gun.Get(), player->Find("Turret")->GetComponent<probe::Gun>());
    EXPECT_EQ(player->GetComponent<probe::Body>()->self.Get(), player)
        << "template references stay inside the copy";
    EXPECT_EQ(Resources::ErrorCount(), 0u) << Resources::LastError();
}

TEST_F(SceneFilesTest, AMissingOrBrokenSceneLeavesThePlayerWhereTheyWere) {
    ASSERT_TRUE(world.LoadSceneNow("Lobby"));
    // Taken before the failed loads, to show afterwards that no root was added or lost.
    const size_t lobbyRoots = world.SceneRoots().size();
    std::vector<std::string> refused;
    // Collects the refused names from both ways of loading; the check near the end expects them in
    // the order they were asked for.
    world.AddSceneFailedListener([&](const std::string& name) { refused.push_back(name); });
    LogCapture log;
    EXPECT_FALSE(world.LoadSceneNow("Nowhere"));
    EXPECT_TRUE(log.Contains("resources/scenes/Nowhere: no such asset"));
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' could not be loaded; staying in 'Lobby'"));
    EXPECT_EQ(world.ActiveSceneName(), "Lobby");
    EXPECT_EQ(world.SceneRoots().size(), lobbyRoots) << "the screen the player was on stays";

    Resources::SetRoot(probe::DataRoot("broken"));
    // The lobby has already counted its awakes. From zero, the counts below speak of the broken
    // scene alone.
    probe::counters = {};
    world.LoadScene("Bad");
    world.RunFrames(1);
    EXPECT_TRUE(log.Contains("broken/scenes/Bad.json: object 'Camera': field 'speed': expected a number"));
    EXPECT_EQ(world.ActiveSceneName(), "Lobby");
    EXPECT_EQ(probe::counters.awakes, 0) << "nothing of the broken scene was made";
    EXPECT_EQ(probe::counters.destroys, 0) << "nothing of the kept scene was destroyed";
    EXPECT_EQ(refused, (std::vector<std::string>{"Nowhere", "Bad"}));
    EXPECT_TRUE(SceneFiles::BuildList().empty());
    EXPECT_TRUE(log.Contains("broken/scenes/build.json: missing"));
}

TEST_F(SceneFilesTest, TheFirstSceneThatCannotBeBuiltCreatesNothing) {
    Resources::SetRoot(probe::DataRoot("broken"));
    LogCapture log;
    // Check finds the fault without a world to build in; the load after it must refuse the same
    // scene.
    EXPECT_FALSE(SceneFiles::Check("Bad"));
    EXPECT_FALSE(world.LoadSceneNow("Bad"));
    EXPECT_TRUE(log.Contains("Scene 'Bad' could not be loaded"));
    // No scene was active before, so unlike in the test above there is nothing to stay in and the
    // world must remain empty.
    EXPECT_TRUE(world.SceneRoots().empty()) << "the good object of a broken scene is not made either";
    EXPECT_EQ(probe::counters.awakes, 0);
}

TEST_F(SceneFilesTest, ShippedScenesLoad) {
    Resources::SetRoot(Resources::DefaultRoot());
    auto scenes = SceneFiles::BuildList();
    // With an empty list the loop below would pass without loading anything.
    ASSERT_FALSE(scenes.empty()) << Resources::LastError();
    // The scenes are loaded one after another into the same world, so each also has to replace the
    // one before it.
    for (const std::string& name : scenes) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(world.LoadSceneNow(name)) << Resources::LastError();
    }
}

}  // namespace
