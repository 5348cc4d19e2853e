/*
 * Picks from a weighted list: chances {0.2, 0.3} give index 1 for draw 0.4, -1 for 0.6.
 */
#include "economy/chests/ChanceTable.h"

#include <cstddef>

namespace Chests {

int PickByChance(const std::vector<float>& chances, float draw) {
    float sum = 0;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        sum += chances[i];
        if (sum >= draw) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace Chests
