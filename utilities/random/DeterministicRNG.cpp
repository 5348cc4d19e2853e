#include "utilities/random/DeterministicRNG.h"

#include "engine/random/Random.h"

namespace Common::Utils {

DeterministicRNG::DeterministicRNG()
    : DeterministicRNG(static_cast<int>(static_cast<uint32_t>(Engine::Random::NewSeed()))) {}

DeterministicRNG::DeterministicRNG(int seed) {
    mt[0] = static_cast<uint32_t>(seed);
    for (uint32_t i = 1; i < static_cast<uint32_t>(N); ++i) {
        mt[i] = 1812433253u * (mt[i - 1] ^ (mt[i - 1] >> 30)) + i;
    }
    mti = N;
}

void DeterministicRNG::gen_rand_all() {
    int k = 0;
    uint32_t y = 0;
    for (; k < N - M; ++k) {
        y = (mt[k] & UPPER_MASK) | (mt[k + 1] & LOWER_MASK);
        mt[k] = mt[k + M] ^ (y >> 1) ^ mag01[y & 1];
    }
    for (; k < N - 1; ++k) {
        y = (mt[k] & UPPER_MASK) | (mt[k + 1] & LOWER_MASK);
        mt[k] = mt[k + (M - N)] ^ (y >> 1) ^ mag01[y & 1];
    }
    y = (mt[N - 1] & UPPER_MASK) | (mt[0] & LOWER_MASK);
    mt[N - 1] = mt[M - 1] ^ (y >> 1) ^ mag01[y & 1];
    mti = 0;
}

uint32_t DeterministicRNG::NextUInt32() {
    if (mti >= N) {
        gen_rand_all();
    }
    uint32_t y = mt[mti++];
    y ^= y >> TEMPER3;
    y ^= (y << TEMPER4) & TEMPER1;
    y ^= (y << TEMPER5) & TEMPER2;
    y ^= y >> TEMPER6;
    return y;
}

float DeterministicRNG::NextFloat() {
    // The conversion rounds to the nearest float; the scaling by a power of two is exact.
    return static_cast<float>(NextUInt32()) * 0x1p-32f;
}

int DeterministicRNG::Next(int lowerBound, int upperBound) {
    // The range and the sum wrap as 32-bit integers; a product of 2^31 (a full positive range
    // at f = 1) wraps to the lowest integer instead of overflowing.
    auto range = static_cast<int32_t>(static_cast<uint32_t>(upperBound) - static_cast<uint32_t>(lowerBound));
    float product = NextFloat() * static_cast<float>(range);
    auto offset = static_cast<uint32_t>(static_cast<int64_t>(product));
    return static_cast<int32_t>(static_cast<uint32_t>(lowerBound) + offset);
}

} // namespace Common::Utils
