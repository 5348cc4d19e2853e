#pragma once

#include "services/rankings/ScoringRequirement.h"

namespace Rankings {

// Scores ScoreValue for every finished match on its arena, whatever the result.
class ArenaGamePlayedRequirement : public ScoringRequirement {
public:
    using ScoringRequirement::ScoringRequirement;

    int32_t arenaIndex = 0;

    void Initialize(IRanking* toScore) override;
    void Dispose() override;
    // The arena's translated name.
    std::string GetAdditionalInfo() const override;
    std::string GetToastString() const override;

private:
    void OnGameEnded(const UEM::EventContext& context);
};

} // namespace Rankings
