#pragma once

#include <vector>

namespace Common::Utils::FloatArrayExtensions {

// True when the values differ by strictly less than delta (in 32-bit floats).
inline bool DeltaCompare(float value1, float value2, float delta) {
    float difference = value1 - value2;
    return (difference < 0 ? -difference : difference) < delta;
}

// Multiplies every element of the two-dimensional array in place; answers the same array.
inline std::vector<std::vector<float>>& MultiplyScalar(std::vector<std::vector<float>>& array, float scalar) {
    for (auto& row : array) {
        for (float& element : row) {
            element *= scalar;
        }
    }
    return array;
}

} // namespace Common::Utils::FloatArrayExtensions
