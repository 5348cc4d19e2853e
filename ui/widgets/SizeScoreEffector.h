#pragma once

#include "ui/widgets/ScoreTextEffector.h"

#include <utility>
#include <vector>

namespace Common::GameUI {

// Sizes the score label by the score: the font size of the last threshold the score exceeds.
class SizeScoreEffector : public ScoreTextEffector {
public:
    // (score threshold, font size) in ascending order of threshold.
    std::vector<std::pair<int, int>> Score2Size;

    void TextChanged(float score) override;
    // Walks on while the score is strictly above the next threshold: with (0, 40), (100, 50),
    // (500, 60) a score of 100 gives 40 and 101 gives 50. Without entries: `current`.
    int FindSize(float score, int current = 0) const;
};

} // namespace Common::GameUI
