// Every registered component is used: placed by a shipped scene or template, or attached by the
// game's own code as a driver. A component that nothing reaches is dead weight (or a screen that
// forgot to place it).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/resources.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/battle/game_type.h"
#include "game/battle/unit_control_type.h"
#include "game/control/driver_registry.h"
#include "game/control/input/player_input_settings.h"

namespace game {
namespace {

// Made in code, with where and why.
const char* const kMadeByCode[] = {
    "StandInAdPanel",   // the desktop's stand-in for an advertisement builds its panel in code
    "TeamShapeMarker",  // a unit joining its team gets one while the colour-blind markers are on
    "ShipWreck",        // a ship battle's first ship makes the pooled wrecks
};

// Registered for a reason other than being placed.
const char* const kNotPlacedByDesign[] = {
    "PopupDamage",        // the pooled damage number's base; the template places PopupDamageText
    "PolygonCollider2D",  // one of the engine's collider shapes, offered with the others to maps
    "ShipMediumAI",       // the ship factory drives every computer ship with ShipEasyAI for now;
    "ShipHardAI",         // these two wait for the ship AI's skill levels
    // Its adders are static and the battle calls them where each counted thing happens; a
    // placed one bound to the same events would count every kill, death and payment twice.
    "StatisticsDiplomat",
};

// The tests' own stand-ins, registered by the test binary.
const char* const kTestStandIns[] = {"ProbeBody", "ProbeBox", "ProbeGun", "TestBoss"};

void CollectTypes(const engine::Json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        if (auto t = j.find("type"); t != j.end() && t->is_string()) out.insert(t->get<std::string>());
        for (const auto& [key, value] : j.items()) CollectTypes(value, out);
    } else if (j.is_array()) {
        for (const auto& value : j) CollectTypes(value, out);
    }
}

std::set<std::string> PlacedByAssets() {
    std::set<std::string> types;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(engine::Resources::DefaultRoot())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        engine::Json j = engine::Json::parse(in, nullptr, false);
        if (!j.is_discarded()) CollectTypes(j, types);
    }
    return types;
}

// Every driver the factories can attach: each kind's computer players of every skill, and each
// kind's player input on every scheme.
std::set<std::string> AttachedAsDrivers() {
    std::set<std::string> types;
    engine::Engine world;
    auto collect = [&types](engine::GameObject* o) {
        for (const auto& c : o->Components()) types.insert(engine::ComponentRegistry::NameOf(*c));
    };
    for (GameType kind : {GameType::Tanks, GameType::Ships, GameType::Soldiers, GameType::Planes}) {
        for (UnitControlType skill :
             {UnitControlType::Easy, UnitControlType::Medium, UnitControlType::Hard}) {
            engine::GameObject* unit = world.CreateObject("Unit");
            unit->SetActive(false);  // nothing of it runs
            DriverRegistry::Attach(kind, skill, "", *unit);
            collect(unit);
        }
        for (InputScheme scheme :
             {InputScheme::Touch, InputScheme::KeyboardMouse, InputScheme::KeyboardArrows,
              InputScheme::Gamepad, InputScheme::Computer}) {
            PlayerInputSettings::Seats[0] = PlayerInputSettings::Seats[1] = scheme;
            engine::GameObject* unit = world.CreateObject("Unit");
            unit->SetActive(false);
            PlayerInputSettings::AttachDriver(kind, *unit);
            collect(unit);
        }
    }
    PlayerInputSettings::Reset();
    return types;
}

TEST(ComponentSweep, EveryRegisteredComponentIsPlacedByAShippedFileOrAttachedByTheGame) {
    std::set<std::string> reached = PlacedByAssets();
    const std::set<std::string> drivers = AttachedAsDrivers();
    reached.insert(drivers.begin(), drivers.end());
    for (const char* name : kMadeByCode) reached.insert(name);
    for (const char* name : kNotPlacedByDesign) reached.insert(name);
    for (const char* name : kTestStandIns) reached.insert(name);
    std::string unreached;
    for (const std::string& name : engine::ComponentRegistry::Names())
        if (!reached.count(name)) unreached += " " + name;
    EXPECT_EQ(unreached, "") << "registered, but no scene, template or driver table reaches them";
}

TEST(ComponentSweep, NoShippedFileCountsTheStatisticsASecondTime) {
    // The battle's code counts each kill, death, result and payment once (see the play tests).
    EXPECT_FALSE(PlacedByAssets().count("StatisticsDiplomat"));
}

}  // namespace
}  // namespace game
