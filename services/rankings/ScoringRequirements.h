#pragma once

#include <memory>
#include <vector>

namespace Rankings {

class IRanking;
class ScoringRequirement;

// One set of scoring requirements: the set that a ranking's description names scores into that
// ranking.
class ScoringRequirements {
public:
    std::vector<std::shared_ptr<ScoringRequirement>> requirements;

    const std::vector<std::shared_ptr<ScoringRequirement>>& Requirements() const { return requirements; }
    // Initialises every requirement, in order, with `toScore`.
    void Init(IRanking* toScore) const;
    // Disposes every requirement.
    void Dispose() const;
};

} // namespace Rankings
