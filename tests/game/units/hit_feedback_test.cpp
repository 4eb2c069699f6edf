// What a hit looks like: the unit throws sparks (its template's burst, restarted on every hit)
// and the hit player's view flashes at the edges before the red glow.

#include <gtest/gtest.h>

#include "../battle/battle_fixture.h"
#include "../play/play_fixture.h"
#include "engine/render/particle_system.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/battle/controller_ui.h"
#include "game/battle/player_view.h"
#include "game/units/feedback/flash_effect.h"
#include "game/units/feedback/hit_burst.h"
#include "game/units/feedback/particle_starter.h"

namespace {

// Checks the visible answer to a hit at three levels. The unit templates are loaded and built
// under an inactive parent, to see that they carry the parts a burst needs. A hand-built unit then
// gets its damage event invoked directly, which must show the sparks, let them die and start them
// again. Last, a tutorial battle is started and its player view is told of damage, which must
// light the edge flash and let it fade.
TEST(HitFeedback, EveryUnitTemplateCarriesAHitBurst) {
    engine::Engine world;
    engine::GameObject* shelf = world.CreateObject("Shelf");
    shelf->SetActive(false);  // built, never run
    for (const char* kind : {"Tank", "Ship", "Soldier"}) {
        SCOPED_TRACE(kind);
        auto templ = engine::Resources::Load<engine::Template>(std::string("Unit Source/Prefabs/") + kind);
        ASSERT_TRUE(templ);
        engine::GameObject* unit = engine::Instantiate(*templ, shelf);
        ASSERT_TRUE(unit);
        auto* hit = unit->GetComponent<game::HitBurst>();
        ASSERT_TRUE(hit);
        engine::GameObject* burst = hit->burst.Get();
        ASSERT_TRUE(burst);
        EXPECT_TRUE(burst->GetComponent<game::ParticleStarter>());
        auto* particles = burst->GetComponent<engine::ParticleSystem>();
        ASSERT_TRUE(particles);
        EXPECT_FALSE(particles->playOnAwake) << "sparks only when hit";
    }
}

TEST(HitFeedback, EachHitThrowsAFreshBurst) {
    engine::Engine world;
    engine::GameObject* unit = world.CreateObject("Unit");
    auto* body = unit->AddComponent<battle_test::StandInBody>();
    engine::GameObject* sparks = world.CreateObject("HitBurst", unit);
    auto* particles = sparks->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = false;
    // With no emission over time, the sparks counted below must come from the burst, which fills
    // the system up to its ten-particle limit.
    particles->emissionRate = 0;
    particles->maxParticles = 10;
    sparks->AddComponent<game::ParticleStarter>();
    auto* hit = unit->AddComponent<game::HitBurst>();
    hit->burst = sparks;
    // The sparks object is created active, so a step has to run before the hidden state at rest
    // can be checked and before the first hit is sent.
    world.Step(0.02f);
    EXPECT_FALSE(sparks->IsActiveSelf()) << "at rest the burst is hidden";
    body->OnDamageReceived.Invoke(10.0f);
    EXPECT_TRUE(sparks->IsActiveSelf());
    EXPECT_EQ(particles->particleCount(), 10);
    // A hundred steps of 0.02 s give the sparks two seconds to die.
    for (int i = 0; i < 100; ++i) world.Step(0.02f);
    EXPECT_EQ(particles->particleCount(), 0) << "the sparks die out";
    body->OnDamageReceived.Invoke(10.0f);
    EXPECT_EQ(particles->particleCount(), 10) << "the next hit throws a new burst";
}

struct ViewFlash : play_test::PlayFixture {};

TEST_F(ViewFlash, AHitFlashesThePlayersViewAndTheFlashFades) {
    StartPlay(game::GameMode::Tutorial, game::PlayerMode::Single);
    Frame(2);
    game::PlayerView* view = game::ControllerUI::Instance->Player1.Get();
    ASSERT_TRUE(view);
    auto* flash = view->gameObject()->GetComponentInChildren<game::FlashEffect>();
    ASSERT_TRUE(flash) << "the view template carries the flash";
    auto* image = flash->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(image->color.a, 0.0f) << "transparent at rest";
    // No frame runs between this call and the two checks after it, so the flash must start at full
    // strength inside the call itself.
    view->TweenDamage(20.0f);
    EXPECT_TRUE(flash->flashing);
    EXPECT_EQ(image->color.a, 1.0f);
    Frame(12);
    EXPECT_FALSE(flash->flashing);
    EXPECT_EQ(image->color.a, 0.0f);
}

}  // namespace
