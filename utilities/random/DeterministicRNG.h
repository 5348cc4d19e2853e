#pragma once

#include <array>
#include <cstdint>

namespace Common::Utils {

// The 32-bit Mersenne Twister (MT19937), bit for bit: the same seed gives the same sequence on
// every device.
class DeterministicRNG {
public:
    static constexpr int N = 624;
    static constexpr int M = 397;
    static constexpr uint32_t MATRIX_A = 0x9908B0DF;
    static constexpr uint32_t UPPER_MASK = 0x80000000;
    static constexpr uint32_t LOWER_MASK = 0x7FFFFFFF;
    static constexpr uint32_t TEMPER1 = 0x9D2C5680;
    static constexpr uint32_t TEMPER2 = 0xEFC60000;
    static constexpr int TEMPER3 = 11;
    static constexpr int TEMPER4 = 7;
    static constexpr int TEMPER5 = 15;
    static constexpr int TEMPER6 = 18;

    // Seeded from the run's seed stream (Engine::Random::NewSeed), so a replayed run repeats it.
    DeterministicRNG();
    explicit DeterministicRNG(int seed);

    uint32_t NextUInt32();
    // The next word rounded to single precision and scaled by 2^-32: in [0, 1], exactly 1 for the
    // 128 words from 0xFFFFFF80 on.
    float NextFloat();
    // lowerBound plus NextFloat times the range, truncated: normally below upperBound, but
    // upperBound itself when NextFloat is 1.
    int Next(int lowerBound, int upperBound);
    // Regenerates the block of 624 words.
    void gen_rand_all();

private:
    std::array<uint32_t, N> mt{};
    int mti = N;
    static constexpr std::array<uint32_t, 2> mag01{0, MATRIX_A};
};

} // namespace Common::Utils
