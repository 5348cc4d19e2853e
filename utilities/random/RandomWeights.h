#pragma once

#include <vector>

// Weighted index draws on the shared random source.
class RandomWeights {
public:
    // The first index whose running sum of weights exceeds a uniform draw in [0, total]; the number
    // of weights when none does (the draw hit the total exactly, or every weight is 0).
    static int GetWeightedRandom(const std::vector<float>& weights);
    // Developer self-test: draws 10,000 indices over the weights 10, 20, 30, 40 and logs each
    // index's share (as errors, so that it shows in any build).
    static void Test();
};
