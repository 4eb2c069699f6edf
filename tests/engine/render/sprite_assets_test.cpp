/*
 * Checks sprite pictures in two ways: one test collects the paths named in the JSON data, the
 * other builds paths from fixed lists of unit and interface names. Both load each path through
 * SpriteHandle and look at its found flag. Each switches the resource root to the default for its
 * run, then clears the sprite cache and restores the old root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/render/sprite_handle.h"
#include "engine/resources/resources.h"

using namespace engine;
namespace fs = std::filesystem;

// Every picture the authored data names must exist, be a readable PNG and be small enough for a
// phone's texture memory.
TEST(SpriteAssets, EveryReferencedSpriteExists) {
    std::string oldRoot = Resources::Root();
    Resources::SetRoot(Resources::DefaultRoot());
    std::set<std::string> wanted;
    // Visits objects and arrays at any depth and gathers string "asset" values under Sprites/; the
    // set drops repeats. It is a std::function because the lambda has to call itself.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            if (j.contains("asset") && j["asset"].is_string()) {
                std::string p = j["asset"].get<std::string>();
                // Searching backwards from position 0 can match only at the start, so this is a
                // prefix test.
                if (p.rfind("Sprites/", 0) == 0) wanted.insert(p);
            }
            for (auto& [k, v] : j.items()) walk(v);
        } else if (j.is_array()) {
            for (auto& v : j) walk(v);
        }
    };
    for (auto& e : fs::recursive_directory_iterator(Resources::DefaultRoot())) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        // With exceptions turned off, bad JSON yields a discarded value, and the file is passed
        // over instead of ending the test.
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (!j.is_discarded()) walk(j);
    }
    for (const std::string& p : wanted) {
        SCOPED_TRACE(p);
        SpriteHandle s = SpriteHandle::Load(p);
        EXPECT_TRUE(s.found);
        EXPECT_LE(s.width, 1024);
        EXPECT_LE(s.height, 1024);
    }
    SpriteHandle::ClearCache();
    Resources::SetRoot(oldRoot);
}

// The generated art covers every unit kind the game ships: a hull and turret per tank, a hull per
// ship and both sail sizes, a body and gun per soldier.
TEST(SpriteAssets, EveryUnitHasItsPictures) {
    std::string oldRoot = Resources::Root();
    Resources::SetRoot(Resources::DefaultRoot());
    std::vector<std::string> paths;
    // Each name gives two paths, such as Sprites/Tanks/Hornet_hull and
    // Sprites/Tanks/Hornet_turret.
    for (const char* t : {"TinyGunner", "Hornet", "Bulldog", "Longbow", "Thunder", "Mortar", "Boss"}) {
        paths.push_back(std::string("Sprites/Tanks/") + t + "_hull");
        paths.push_back(std::string("Sprites/Tanks/") + t + "_turret");
    }
    for (const char* s : {"Sloop", "Brig", "Frigate", "Galleon", "ManOWar"})
        paths.push_back(std::string("Sprites/Ships/") + s + "_hull");
    for (const char* s : {"Rookie", "Runner", "Gunner", "Marksman", "Grenadier", "Breacher"}) {
        paths.push_back(std::string("Sprites/Soldiers/") + s + "_body");
        paths.push_back(std::string("Sprites/Soldiers/") + s + "_gun");
    }
    for (const char* p :
         {"Sprites/Ships/Sail_Small", "Sprites/Ships/Sail_Large", "Sprites/Ships/cannon", "Sprites/UI/coin",
          "Sprites/UI/gem", "Sprites/UI/pause", "Sprites/UI/joystick_base", "Sprites/UI/joystick_knob",
          "Sprites/UI/healthbar_fill", "Sprites/Effects/explosion_0", "Sprites/Effects/explosion_7"})
        paths.push_back(p);
    for (const std::string& p : paths) {
        // Names the path in a failure message, since the check itself shows only a false flag.
        SCOPED_TRACE(p);
        EXPECT_TRUE(SpriteHandle::Load(p).found);
    }
    SpriteHandle::ClearCache();
    Resources::SetRoot(oldRoot);
}
