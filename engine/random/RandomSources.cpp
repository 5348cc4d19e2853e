#include "engine/random/RandomSources.h"

namespace Engine {

namespace {
// Keeps the seed stream apart from the shared sequence of the same seed.
constexpr uint64_t SeedStreamSalt = 0x9E3779B97F4A7C15ull;
} // namespace

RandomSources::RandomSources(uint64_t seed) : seed_(seed), shared_(seed), seeds_(seed ^ SeedStreamSalt) {}

uint64_t RandomSources::FreshSeed() {
    // 32 bits: short enough to read off a log line and type back as --seed.
    return std::random_device{}();
}

} // namespace Engine
