/*
 * Builds a playable battle for the tests and takes it down again. SetUp resets the state shared by
 * the whole process and installs a catalogue of real tanks, a scripted ads provider and idle
 * computer drivers. A test then calls StartData if it needs saved progress, and after it
 * StartPlay, which starts the battle and places the interface over it. Frame moves everything
 * forward, and the lookup helpers read the world between frames. TearDown undoes the shared state,
 * and the save folder only if one was made.
 */
#include "play_fixture.h"

#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "game/ads/ads_greenhouse.h"
#include "game/ads/scripted_ads_provider.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_results.h"
#include "game/battle/game_info.h"
#include "game/battle/respawn_manager.h"
#include "game/battle/tank_factory.h"
#include "game/battle/team.h"
#include "game/control/idle_control.h"
#include "game/control/input/player_input_core.h"
#include "game/persistence/empty_encoding.h"
#include "game/persistence/game_progress_data.h"
#include "game/persistence/progress_events.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/persistence/unit_synchronizer.h"
#include "game/units/tank.h"
#include "game/units/tank_body.h"

namespace play_test {

// The turret is turned by 90 and the firepoint back by -90, so the two cancel out and the
// firepoint faces the way the hull does. It sits 0.8 along the turret's own x axis.
std::shared_ptr<engine::Template> TankTemplate() {
    auto root = nlohmann::ordered_json::parse(R"({
        "$type": "Template", "name": "Tank",
        "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}, {"type": "SpriteRenderer"},
                       {"type": "TankBody"}],
        "children": [{"name": "Turret", "rotation": 90,
                      "components": [{"type": "SpriteRenderer"}, {"type": "TankCannonBody"}],
                      "children": [{"name": "firepoint", "position": [0.8, 0], "rotation": -90}]}]
    })");
    return engine::Template::FromJson(root, "Test/Tank");
}

PlayMinigame::PlayMinigame() : tank(TankTemplate()) {
    // The units inherited from the base catalogue are dropped so that only these two tanks remain.
    // The list must not be empty, because GetFactory falls back on its first entry.
    units.clear();
    for (const char* name : {"First", "Second"}) {
        auto t = std::make_shared<game::Tank>();
        t->FileName = name;
        t->HP = game::UpgradableValue(100, 10, 10, 5, 10);
        t->Damage = game::UpgradableValue(20, 10, 10, 5, 10);
        t->Speed = game::UpgradableValue(4, 10, 10, 5, 10);
        t->RotateSpeed = game::UpgradableValue(2, 10, 10, 5, 10);
        t->ReloadSpeed = game::UpgradableValue(1.5f, 10, 10, 5, 10, true);
        units.push_back(t);
    }
}

// The template passed in is ignored and the tank tree is always used. Without unit data the
// factory gets the tank named First.
std::unique_ptr<game::UnitFactory> PlayMinigame::GetFactory(std::shared_ptr<engine::Template>,
                                                            std::shared_ptr<game::Unit> unitData) const {
    return std::make_unique<game::TankFactory>(tank, unitData ? unitData : units.front());
}

void PlayFixture::SetUp() {
    BattleFixture::SetUp();
    engine::Screen::Reset();
    engine::Input::Reset();
    engine::EventSystem::Reset();
    engine::Time::timeScale = 1.0f;
    game::PlayerInputSettings::Reset();
    game::RespawnManager::ReviveWithGems = false;
    game::BattleStatsCounter::LastPayout = {};
    ads = std::make_shared<game::ScriptedAdsProvider>();
    game::AdsGreenhouse::Provider = ads;
    play = std::make_shared<PlayMinigame>();
    // Both pointers share one object: the base fixture's game sees the catalogue entry, and play
    // keeps its full type for the tests.
    game = play;
    // All three computer kinds get a driver that adds IdleControl. The registrations are held in
    // idleComputers, so they last until TearDown clears that list.
    for (auto kind :
         {game::UnitControlType::Easy, game::UnitControlType::Medium, game::UnitControlType::Hard})
        idleComputers.push_back(std::make_unique<game::ScopedDriver>(
            game::GameType::Tanks, kind,
            [](engine::GameObject& unit) { return unit.AddComponent<game::IdleControl>(); }));
}

game::BattleForces PlayFixture::OneIdleRed() {
    return game::BattleForces({}, {game::Wave({game::UnitControlType::Easy})});
}

void PlayFixture::TearDown() {
    // The base fixture goes first, while the drivers and the ads provider are still in place.
    BattleFixture::TearDown();
    idleComputers.clear();
    game::AdsGreenhouse::Provider = nullptr;
    game::PlayerInputSettings::Reset();
    game::RespawnManager::ReviveWithGems = false;
    engine::Input::Reset();
    engine::EventSystem::Reset();
    engine::Screen::Reset();
    // The name is filled only by StartData, so tests without saved data skip this block. A test
    // can also empty it beforehand to keep the folder on disk.
    if (!saveFolder.empty()) {
        engine::Files::SetPersistentDataPath("");
        game::UnitSynchronizer::Catalogue = nullptr;
        game::GameProgressData::GameInit = nullptr;
        game::ProgressEvents::Clear();
        std::error_code ec;
        // With an error code passed in, a failed delete does not throw out of the tear-down.
        std::filesystem::remove_all(saveFolder, ec);
    }
}

void PlayFixture::StartData() {
    // mkdtemp writes the chosen name over the X characters, so the pattern has to be a writable
    // array and not a pointer to a literal.
    char pattern[] = "/tmp/skirmish-play-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    saveFolder = pattern;
    engine::Files::SetPersistentDataPath(saveFolder);
    game::SaveManager::CipherType = std::make_shared<game::EmptyEncoding>();
    game::UnitSynchronizer::Catalogue = [] { return std::vector<std::shared_ptr<game::Unit>>{}; };
    game::ProgressEvents::Clear();
    // The holder comes last, so that the path, the encoding and the catalogue are already set when
    // it is created.
    world->CreateObject("Data")->AddComponent<game::SynchronizersBase>();
}

void PlayFixture::StartPlay(game::GameMode mode, game::PlayerMode players, game::InputScheme p1,
                            game::InputScheme p2, game::BattleForces forces) {
    // The seats are filled before StartBattle so that the battle finds its input schemes when it
    // begins. The interface follows, once there is a battle for it to show.
    game::PlayerInputSettings::Seats[0] = p1;
    game::PlayerInputSettings::Seats[1] = p2;
    StartBattle(mode, players, std::move(forces));
    auto ui = engine::Resources::Load<engine::Template>("UI Source/BattleUI");
    ASSERT_TRUE(ui);
    ASSERT_TRUE(engine::Instantiate(*ui, nullptr));
}

void PlayFixture::StartCanvasOnly() {
    // StartBattle is not called here, so the current game has to be set by hand before the canvas
    // is made.
    game::GameInfo::SetCurrentGame(game);
    auto ui = engine::Resources::Load<engine::Template>("UI Source/BattleUI");
    ASSERT_TRUE(ui);
    ASSERT_TRUE(engine::Instantiate(*ui, nullptr));
}

void PlayFixture::Frame(int n) {
    for (int i = 0; i < n; ++i) {
        engine::EventSystem::BeginFrame(0.02f);
        world->Step(0.02f);
    }
}

// Empty slots, units without a TankBody and units driven by the computer are passed over, and a
// missing team gives an empty list. The pointers are borrowed from the world, so look them up
// again after a unit may have died.
std::vector<game::TankBody*> PlayFixture::PlayerTanks(int team) const {
    std::vector<game::TankBody*> out;
    if (game::Team* t = game::BattleManager::GetMyTeam(team))
        for (auto& unit : t->TeamList)
            if (unit)
                if (auto* body = unit->GetComponent<game::TankBody>())
                    if (body->Control && body->Control->IsPlayerInput()) out.push_back(body);
    return out;
}

game::TankBody* PlayFixture::Player1Tank() const {
    auto tanks = PlayerTanks(1);
    return tanks.empty() ? nullptr : tanks.front();
}

int PlayFixture::Gems() const {
    auto* holder = game::SynchronizersBase::Instance;
    // -1 means that StartData has not run, which keeps it apart from a real balance of 0.
    return holder ? holder->shopDataSynchronizer->gameProgressData.GetGems() : -1;
}

void PlayFixture::SetGems(int gems) {
    auto* shop = game::SynchronizersBase::Instance->shopDataSynchronizer;
    // The balance is changed through the shop's own calls, by the difference: going from 75 to 20
    // reduces by 55, and an equal amount does nothing. StartData must have run.
    int now = shop->gameProgressData.GetGems();
    if (now > gems)
        shop->ReduceGems(now - gems);
    else if (now < gems)
        shop->AddGems(gems - now);
}

engine::GameObject* PlayFixture::Find(const std::string& name) const {
    for (auto& root : world->SceneRoots()) {
        if (root->name == name) return root.get();
        std::vector<engine::GameObject*> stack{root.get()};
        // Depth-first with the last child taken first: for children A and B, all of B's subtree is
        // searched before A. This decides which object is returned when names repeat. Inactive
        // objects are found too.
        while (!stack.empty()) {
            engine::GameObject* o = stack.back();
            stack.pop_back();
            if (o->name == name) return o;
            for (auto& c : o->Children()) stack.push_back(c.get());
        }
    }
    return nullptr;
}

bool PlayFixture::Shown(const std::string& name) const {
    engine::GameObject* o = Find(name);
    // A missing object and a hidden one both give false. An object under an inactive parent counts
    // as hidden.
    return o && o->IsActiveInHierarchy();
}

}  // namespace play_test
