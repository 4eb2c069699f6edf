/*
 * Simulates an emitter of bursts and a steady stream, keeping its live particles in one vector
 * that the frame builder reads. On each Update, Simulate ages and moves the existing particles,
 * drops the expired ones, then, only while playing, advances the cycle clock and spawns new ones.
 * Play and Stop manage that clock together with the nextBurst index and the emitDebt fraction,
 * which have to stay in step with it.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/reflect/component_registry.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_registry.h"
#include "engine/render/sprite_codec.h"
#include "engine/scene/game_object.h"

namespace engine {

void ParticleSystem::Burst::Describe(TypeDescriptor<Burst>& d) {
    d.Field("time", &Burst::time);
    d.Field("count", &Burst::count);
}

float ParticleSystem::Rand(float min, float max) {
    // xorshift64*: a private stream, independent of the game's shared random source.
    rng ^= rng >> 12;
    rng ^= rng << 25;
    rng ^= rng >> 27;
    uint64_t r = rng * 2685821657736338717ull;
    // The top 24 bits fit a float exactly, so unit runs from 0 up to but not including 1.
    float unit = float(r >> 40) / float(1ull << 24);
    return min + (max - min) * unit;
}

void ParticleSystem::Play() {
    if (!playing) {
        playing = true;
        emitDebt = 0.0f;
    }
    // Bursts rewind only at the start of a cycle; calling Play in mid-cycle must not fire them
    // again.
    if (time == 0.0f) nextBurst = 0;
}

// Without clear the living particles stay and play out, since Simulate moves them before it checks
// playing.
void ParticleSystem::Stop(bool clear) {
    playing = false;
    time = 0.0f;
    nextBurst = 0;
    emitDebt = 0.0f;
    if (clear) particles.clear();
}

void ParticleSystem::Spawn() {
    if (int(particles.size()) >= maxParticles) return;
    Particle p;
    float up = transform().GetRotation();
    float angle = up + Rand(-spreadAngle, spreadAngle);
    Vector2 dir = Vector2::Up().Rotated(angle);
    // The square root spreads points evenly over the disc: a draw of 0.25 gives half the radius,
    // and the disc of half the radius holds a quarter of the area.
    float r = shapeRadius > 0 ? shapeRadius * std::sqrt(Rand(0, 1)) : 0.0f;
    p.position = transform().GetPosition() + Vector2::Up().Rotated(Rand(0, 360)) * r;
    p.velocity = dir * Rand(startSpeed.x, startSpeed.y);
    // The floor keeps age over lifetime from dividing by zero, here and in the frame builder.
    p.lifetime = std::max(0.01f, Rand(startLifetime.x, startLifetime.y));
    p.size = Rand(startSize.x, startSize.y);
    p.rotation = Rand(0, 360);
    p.spin = Rand(startSpin.x, startSpin.y);
    particles.push_back(p);
}

void ParticleSystem::Emit(int count) {
    // Rounds up so that a reduced scale still shows something: a count of 5 at scale 0.5 gives 3,
    // and 1 gives 1.
    int n = int(std::ceil(float(count) * QualitySettings::ParticleScale()));
    for (int i = 0; i < n; ++i) Spawn();
}

Color ParticleSystem::ColorAt(float f) const {
    f = Mathf::Clamp01(f);
    return {startColor.r + (endColor.r - startColor.r) * f, startColor.g + (endColor.g - startColor.g) * f,
            startColor.b + (endColor.b - startColor.b) * f, startColor.a + (endColor.a - startColor.a) * f};
}

float ParticleSystem::SizeAt(const Particle& p) const {
    float f = Mathf::Clamp01(p.age / p.lifetime);
    return p.size * (1.0f + (endSizeMultiplier - 1.0f) * f);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        // Clamped at zero, since a long step would otherwise reverse the motion: drag 3 over 0.5
        // seconds would give a factor of -0.5.
        if (drag > 0) p.velocity *= std::max(0.0f, 1.0f - drag * dt);
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    particles.erase(std::remove_if(particles.begin(), particles.end(),
                                   [](const Particle& p) { return p.age >= p.lifetime; }),
                    particles.end());
    if (!playing) return;

    time += dt;
    // Bursts whose moment this cycle has reached, each once per cycle; then the steady stream.
    auto fireBursts = [&](float upTo) {
        while (nextBurst < bursts.size() && bursts[nextBurst].time <= upTo) Emit(bursts[nextBurst++].count);
    };
    // nextBurst walks the list by index, so the list must be in time order. Checking first avoids
    // a sort on each step.
    if (!std::is_sorted(bursts.begin(), bursts.end(),
                        [](const Burst& a, const Burst& b) { return a.time < b.time; }))
        std::sort(bursts.begin(), bursts.end(),
                  [](const Burst& a, const Burst& b) { return a.time < b.time; });
    fireBursts(std::min(time, duration));
    // Carries the fraction between steps so that low rates still emit: 50 per second over 0.05
    // seconds at full scale adds 2.5, which spawns 2 and keeps 0.5.
    emitDebt += emissionRate * dt * QualitySettings::ParticleScale();
    while (emitDebt >= 1.0f) {
        Spawn();
        emitDebt -= 1.0f;
    }
    if (time >= duration) {
        if (looping && duration > 0) {
            // Keeps the overshoot so that cycles do not drift: 2.1 in a 2 second cycle restarts at
            // 0.1, and bursts due by then fire in this same step.
            time = std::fmod(time, duration);
            nextBurst = 0;
            fireBursts(time);
        } else {
            playing = false;
            time = duration;
        }
    }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::OnEnable() {
    RenderRegistry<ParticleSystem>::Add(this);
    // Room for the most particles once, when a pooled effect first shows, not while it plays.
    ReserveParticles();
    if (playOnAwake) {
        // Zero time makes Play rewind the bursts, so each enabling starts the effect afresh.
        time = 0.0f;
        Play();
    }
}

void ParticleSystem::ReserveParticles() { particles.reserve(size_t(std::clamp(maxParticles, 0, 4096))); }

void ParticleSystem::OnDisable() {
    RenderRegistry<ParticleSystem>::Remove(this);
    Stop(true);
}

ParticleSystem::~ParticleSystem() { RenderRegistry<ParticleSystem>::Remove(this); }

void ParticleSystem::Describe(TypeDescriptor<ParticleSystem>& d) {
    d.Field("duration", &ParticleSystem::duration);
    d.Field("looping", &ParticleSystem::looping);
    d.Field("playOnAwake", &ParticleSystem::playOnAwake);
    d.Field("startLifetime", &ParticleSystem::startLifetime);
    d.Field("startSpeed", &ParticleSystem::startSpeed);
    d.Field("startSize", &ParticleSystem::startSize);
    d.Field("endSizeMultiplier", &ParticleSystem::endSizeMultiplier);
    d.Field("startColor", &ParticleSystem::startColor);
    d.Field("endColor", &ParticleSystem::endColor);
    d.Field("emissionRate", &ParticleSystem::emissionRate);
    d.Field("bursts", &ParticleSystem::bursts);
    d.Field("maxParticles", &ParticleSystem::maxParticles);
    d.Field("spreadAngle", &ParticleSystem::spreadAngle);
    d.Field("shapeRadius", &ParticleSystem::shapeRadius);
    d.Field("gravity", &ParticleSystem::gravity);
    d.Field("drag", &ParticleSystem::drag);
    d.Field("startSpin", &ParticleSystem::startSpin);
    d.Field("sprite", &ParticleSystem::sprite);
    d.Field("sortingOrder", &ParticleSystem::sortingOrder);
}

REGISTER_COMPONENT(ParticleSystem);

}  // namespace engine
