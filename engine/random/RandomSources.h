#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// The random sources of one run, all derived from its seed: the shared generator behind Random,
// and a stream of seeds for generators of their own (DeterministicRNG and the like), drawn apart
// from the shared one so that making such a generator does not change the shared sequence. A run
// given the same seed draws the same numbers everywhere.
class RandomSources {
public:
    explicit RandomSources(uint64_t seed);

    uint64_t seed() const { return seed_; }
    std::mt19937_64& shared() { return shared_; }
    // A seed for a generator of its own.
    uint64_t NewSeed() { return seeds_(); }

    // A seed for a run given none, from the device's entropy source: the only draw of a run that
    // no seed decides.
    static uint64_t FreshSeed();

private:
    uint64_t seed_;
    std::mt19937_64 shared_;
    std::mt19937_64 seeds_;
};

} // namespace Engine
