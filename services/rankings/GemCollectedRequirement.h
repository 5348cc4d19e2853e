#pragma once

#include "services/rankings/ScoringRequirement.h"

#include <memory>

namespace Crystals {
class CrystalType;
class GemType;
} // namespace Crystals

namespace Rankings {

// Scores ScoreValue for every collected gem of its crystal type and gem type.
class GemCollectedRequirement : public ScoringRequirement {
public:
    using ScoringRequirement::ScoringRequirement;

    std::shared_ptr<Crystals::CrystalType> crystalType;
    std::shared_ptr<Crystals::GemType> gemType;

    void Initialize(IRanking* toScore) override;
    void Dispose() override;
    std::string GetToastString() const override;

private:
    void OnGemCollected(const UEM::EventContext& context);
};

} // namespace Rankings
