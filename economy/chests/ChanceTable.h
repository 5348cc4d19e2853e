#pragma once

#include <vector>

namespace Chests {

// The walk of the chest and random-chest tables: the first entry at which the running sum of the
// chances reaches the draw (sum >= draw); -1 when the chances sum below it.
int PickByChance(const std::vector<float>& chances, float draw);

} // namespace Chests
