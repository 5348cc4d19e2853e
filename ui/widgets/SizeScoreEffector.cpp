/*
 * Picks the label's font size from a threshold table and applies it.
 */
#include "ui/widgets/SizeScoreEffector.h"

namespace Common::GameUI {

void SizeScoreEffector::TextChanged(float score) {
    if (Engine::Text* text = ScoreText.Get()) {
        text->fontSize = FindSize(score, text->fontSize);
    }
}

int SizeScoreEffector::FindSize(float score, int current) const {
    if (Score2Size.empty()) {
        return current;
    }
    size_t passed = 0;
    // Only thresholds from the second entry on are compared, so the first size also serves scores
    // below its own threshold.
    while (passed + 1 < Score2Size.size() && score > static_cast<float>(Score2Size[passed + 1].first)) {
        ++passed;
    }
    return Score2Size[passed].second;
}

} // namespace Common::GameUI
