/*
 * Passes Init and Dispose on to the requirements in list order, skipping null entries; the set
 * keeps no record of whether Init has run.
 */
#include "services/rankings/ScoringRequirements.h"

#include "services/rankings/ScoringRequirement.h"

namespace Rankings {

void ScoringRequirements::Init(IRanking* toScore) const {
    for (const auto& requirement : requirements) {
        if (requirement) {
            requirement->Initialize(toScore);
        }
    }
}

void ScoringRequirements::Dispose() const {
    for (const auto& requirement : requirements) {
        if (requirement) {
            requirement->Dispose();
        }
    }
}

} // namespace Rankings
