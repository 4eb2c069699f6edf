#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/render/sprite_handle.h"
#include "engine/scene/component.h"

namespace engine {

/// A simple particle effect: coloured quads (or a sprite) thrown out from the object, living a
/// while, changing size and colour over their life. Emits continuously at a rate and in timed
/// bursts. Runs on game time and its own random numbers, so effects never change the game's
/// random sequence.
class ParticleSystem : public Component {
public:
    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        int count = 10;
        static void Describe(TypeDescriptor<Burst>& d);
    };
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.1f;      // world units at birth
        float rotation = 0.0f;  // degrees
        float spin = 0.0f;      // degrees per second
    };

    /// Seconds of one cycle.
    float duration = 1.0f;
    bool looping = true;
    bool playOnAwake = true;
    /// Ranges (min, max) drawn for each particle: seconds, world units per second, world units.
    Vector2 startLifetime{1.0f, 1.0f};
    Vector2 startSpeed{1.0f, 2.0f};
    Vector2 startSize{0.2f, 0.3f};
    /// Size at the end of life as a multiple of the start size.
    float endSizeMultiplier = 1.0f;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    /// Particles per second while playing.
    float emissionRate = 10.0f;
    std::vector<Burst> bursts;
    int maxParticles = 200;
    /// Half-angle in degrees of the cone the particles leave in, around the object's up; 180 is
    /// all round.
    float spreadAngle = 180.0f;
    /// Particles start this far from the centre at most (world units).
    float shapeRadius = 0.0f;
    /// World units per second squared, and the share of speed lost per second.
    Vector2 gravity;
    float drag = 0.0f;
    /// Range (min, max) of spin in degrees per second.
    Vector2 startSpin;
    SpriteHandle sprite;
    int sortingOrder = 0;

    void Play();
    /// Stops emitting; live particles fade out unless cleared.
    void Stop(bool clear = false);
    void Clear() { particles.clear(); }
    /// Throws out count particles at once (thinned by the quality level).
    void Emit(int count);
    /// Emitting or still showing particles.
    bool IsAlive() const { return playing || !particles.empty(); }
    bool isPlaying() const { return playing; }
    int particleCount() const { return int(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    /// Seconds into the current cycle; settable (0 restarts the bursts).
    float time = 0.0f;
    /// Colour and size factor at a life fraction in [0, 1].
    Color ColorAt(float lifeFraction) const;
    float SizeAt(const Particle& p) const;
    /// Makes room for maxParticles now (OnEnable does it too), so an effect made ahead and shown
    /// for the first time mid-battle does not allocate.
    void ReserveParticles();
    /// Seeds this system's own random numbers (tests use it for exact runs).
    void SetRandomSeed(uint64_t seed) { rng = seed ? seed : 1; }

    const char* TypeName() const override { return "ParticleSystem"; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    ~ParticleSystem() override;
    static void Describe(TypeDescriptor<ParticleSystem>& d);

    /// Advances the effect by dt seconds (the frame call passes game time).
    void Simulate(float dt);

private:
    float Rand(float min, float max);
    void Spawn();

    std::vector<Particle> particles;
    bool playing = false;
    float emitDebt = 0.0f;
    size_t nextBurst = 0;
    uint64_t rng = 0x9e3779b97f4a7c15ull;
};

}  // namespace engine
