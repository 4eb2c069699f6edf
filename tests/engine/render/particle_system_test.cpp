/*
 * Steps one particle system through bursts, direct emission and quality levels, checking how many
 * particles are alive after each.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/engine.h"

using namespace engine;

namespace {
struct ParticleTest : ::testing::Test {
    Engine world;
    ParticleSystem* ps = nullptr;
    void SetUp() override {
        QualitySettings::Reset();
        GameObject* o = world.CreateObject("Explosion");
        ps = o->AddComponent<ParticleSystem>();
        // With no steady emission, the counts come from the bursts and from Emit alone.
        ps->emissionRate = 0;
        ps->looping = false;
        ps->duration = 0.5f;
        ps->startLifetime = {0.3f, 0.3f};
        ps->bursts = {{0.0f, 20}, {0.2f, 10}};
        ps->time = 0;
        ps->Play();
    }
    void TearDown() override { QualitySettings::Reset(); }
};
}  // namespace

TEST_F(ParticleTest, BurstsFireOnceAtTheirMomentAndParticlesDieAtTheirLifetime) {
    world.Step(0.02f);
    EXPECT_EQ(ps->particleCount(), 20);
    world.RunFrames(10);  // 0.22 s: the second burst
    EXPECT_EQ(ps->particleCount(), 30);
    world.RunFrames(6);  // 0.34 s: the first burst has lived out
    EXPECT_EQ(ps->particleCount(), 10);
    // Now at 37 frames, or 0.74 s: past the 0.5 s duration and past the second burst's end at 0.2
    // + 0.3 s.
    world.RunFrames(20);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, EffectsNeverDrawFromTheSharedRandomSource) {
    Random::InitState(5);
    ps->Emit(100);
    world.RunFrames(10);
    EXPECT_EQ(Random::Draws(), 0u);
}

TEST_F(ParticleTest, LowQualityThinsOutParticles) {
    // Stopped first, so that only Emit adds to the count.
    ps->Stop(true);
    QualitySettings::SetQualityLevel(0);
    ps->Emit(100);
    // The lowest level keeps a quarter of the 100.
    EXPECT_EQ(ps->particleCount(), 25);
    // A level far out of range must still end at a named one.
    QualitySettings::SetQualityLevel(99);
    EXPECT_EQ(QualitySettings::GetQualityLevelName(), "High");
}
