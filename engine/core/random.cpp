#include "engine/core/random.h"

#include <random>

namespace engine {
namespace {

// splitmix64 seeding into xoshiro256**: small, fast and the same on every platform.
struct State {
    uint64_t s[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull,
                     0x2545F4914F6CDD1Dull};
    uint64_t draws = 0;
};

State& RandomStore() {
    static State st;
    return st;
}

uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

uint64_t Random::Next() {
    State& st = RandomStore();
    ++st.draws;
    uint64_t* s = st.s;
    const uint64_t result = rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

void Random::InitState(uint64_t seed) {
    State& st = RandomStore();
    for (auto& word : st.s) {
        seed += 0x9E3779B97F4A7C15ull;
        uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        word = z ^ (z >> 31);
    }
    st.draws = 0;
}

void Random::Randomize() {
    std::random_device device;
    InitState((uint64_t(device()) << 32) ^ device());
}

uint64_t Random::Draws() { return RandomStore().draws; }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    // Multiply-shift maps 64 random bits onto the span without modulo bias worth noticing.
    uint64_t r = Next() >> 32;
    return int(int64_t(min) + int64_t((r * span) >> 32));
}

float Random::Value() {
    // 24 bits over 2^24 - 1 so both 0 and 1 can come out.
    return float(Next() >> 40) / float((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
