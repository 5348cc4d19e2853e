#pragma once

#include "services/rankings/ScoringRequirement.h"

#include <cstdint>

namespace Rankings {

// The trophy rule of the global ranking: every finished match posts a trophy change, 0 unless
// the match was won or lost (not tied) on the newest unlocked arena.
class GlobalArenaScoringRequirement : public ScoringRequirement {
public:
    using ScoringRequirement::ScoringRequirement;

    // The change for a win (else a loss) with m trophies against an opponent with o: with
    // d = m - o in single precision, a win gives round(d x -0.0794 + 29.35838) and a loss
    // -min(round(d x 0.0531 + 19.60453), m), each rounded half to even and kept within
    // 0 and 2147483647 before the sign, so the count never goes below 0.
    static int32_t TrophyChange(bool won, int32_t m, int32_t o);

    void Initialize(IRanking* toScore) override;
    void Dispose() override;
    // The newest unlocked arena's translated name.
    std::string GetAdditionalInfo() const override;
    std::string GetToastString() const override;

private:
    void OnGameEnded(const UEM::EventContext& context);
};

} // namespace Rankings
