/*
 * Picks an index with a chance proportional to its weight, by finding where a uniform draw falls
 * among the running sums. Test repeats the draw and logs the shares.
 */
#include "utilities/random/RandomWeights.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "utilities/extensions/DictionaryExtensions.h"
#include "utilities/extensions/NumberFormat.h"

#include <string>
#include <unordered_map>
#include <utility>

int RandomWeights::GetWeightedRandom(const std::vector<float>& weights) {
    std::vector<float> runningSums;
    runningSums.reserve(weights.size());
    float total = 0;
    for (float weight : weights) {
        total += weight;
        runningSums.push_back(total);
    }
    float draw = Engine::Random::Range(0.0f, total);
    for (size_t i = 0; i < runningSums.size(); ++i) {
        // Weights 10, 20, 30, 40 give sums 10, 30, 60, 100, so a draw of 25 picks index 1. The
        // strict comparison means an index of weight 0 is not picked.
        if (draw < runningSums[i]) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(weights.size());
}

void RandomWeights::Test() {
    const std::vector<float> weights{10, 20, 30, 40};
    std::unordered_map<int, int> counts;
    // Keeps the order of first appearance for the log, since an unordered_map has no fixed order.
    std::vector<int> firstDrawn;
    for (int i = 0; i < 10000; ++i) {
        int index = GetWeightedRandom(weights);
        if (!counts.contains(index)) {
            firstDrawn.push_back(index);
        }
        Common::Utils::DictionaryExtensions::AddToValueOrCreate(counts, index, 1);
    }
    for (int index : firstDrawn) {
        // Of 10,000 draws, 100 make one percent: a count of 1,000 logs as 10.
        float percent = static_cast<float>(counts[index]) / 100;
        Engine::Log::Error(std::to_string(index) + " was " + Common::Utils::InvariantText(percent) + "%");
    }
}
