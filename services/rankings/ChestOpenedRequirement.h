#pragma once

#include "services/rankings/ScoringRequirement.h"

#include <memory>
#include <vector>

namespace Chests {
class Chest;
}

namespace Rankings {

// Scores ScoreValue for every opened chest that is one of its chests.
class ChestOpenedRequirement : public ScoringRequirement {
public:
    using ScoringRequirement::ScoringRequirement;

    std::vector<std::shared_ptr<Chests::Chest>> chestsToOpen;

    void Initialize(IRanking* toScore) override;
    void Dispose() override;
    std::string GetToastString() const override;

private:
    void OnChestOpened(const UEM::EventContext& context);
};

} // namespace Rankings
