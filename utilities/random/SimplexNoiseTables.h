#pragma once

#include "utilities/random/SimplexNoise.h"

#include <array>
#include <vector>

namespace Common::Utils::SimplexNoiseTables {

// The gradient sets of the algorithm: 8 vectors in 2D, 24 in 3D, 64 in 4D, components in a row.
extern const std::array<float, 16> gradients2D;
extern const std::array<float, 72> gradients3D;
extern const std::array<float, 256> gradients4D;

// Heads of the contribution lists, by configuration index; built on first use.
const std::vector<const SimplexNoise::Contribution2*>& lookup2D(); // 64 entries
const std::vector<const SimplexNoise::Contribution3*>& lookup3D(); // 2,048 entries
const std::vector<const SimplexNoise::Contribution4*>& lookup4D(); // 1,048,576 entries

} // namespace Common::Utils::SimplexNoiseTables
