/*
 * Evaluates simplex-style gradient noise in two, three and four dimensions. The constructor
 * shuffles the seed into permutation tables, which the const Evaluate overloads then only read.
 * Each overload finds the point's cell on a stretched grid, packs its position inside the cell
 * into a table index and walks the linked list of contributions stored there. Lattice points near
 * enough add a faded gradient value, and the sum is scaled by a constant for that dimension.
 */
#include "utilities/random/SimplexNoise.h"

#include "utilities/random/SimplexNoiseTables.h"
#include "utilities/time/LocalTicks.h"

#include <cstddef>

namespace Common::Utils {

namespace {

using namespace SimplexNoiseTables;

// One step of the 64-bit linear congruential generator, wrapping.
int64_t Advance(int64_t seed) {
    // The arithmetic is unsigned because signed overflow is undefined in C++, while unsigned
    // values wrap.
    return static_cast<int64_t>(static_cast<uint64_t>(seed) * 6364136223846793005ull +
                                1442695040888963407ull);
}

} // namespace

// Precomputes what to add to the offset from the cell's origin to get the offset from this lattice
// point. For the point (1, 0) with multiplier 1, dx is -1 - SQUISH_2D and dy is -SQUISH_2D. This
// agrees with the squish in Evaluate when multiplier equals xsb + ysb.
SimplexNoise::Contribution2::Contribution2(float multiplier, int xsb, int ysb)
    : dx(static_cast<float>(-xsb) - multiplier * SQUISH_2D),
      dy(static_cast<float>(-ysb) - multiplier * SQUISH_2D), xsb(xsb), ysb(ysb) {}

// The same on three axes: the point (1, 1, 0) with multiplier 2 has dx and dy of -1 - 2 *
// SQUISH_3D and dz of -2 * SQUISH_3D.
SimplexNoise::Contribution3::Contribution3(float multiplier, int xsb, int ysb, int zsb)
    : dx(static_cast<float>(-xsb) - multiplier * SQUISH_3D),
      dy(static_cast<float>(-ysb) - multiplier * SQUISH_3D),
      dz(static_cast<float>(-zsb) - multiplier * SQUISH_3D), xsb(xsb), ysb(ysb), zsb(zsb) {}

SimplexNoise::Contribution4::Contribution4(float multiplier, int xsb, int ysb, int zsb, int wsb)
    : dx(static_cast<float>(-xsb) - multiplier * SQUISH_4D),
      dy(static_cast<float>(-ysb) - multiplier * SQUISH_4D),
      dz(static_cast<float>(-zsb) - multiplier * SQUISH_4D),
      dw(static_cast<float>(-wsb) - multiplier * SQUISH_4D), xsb(xsb), ysb(ysb), zsb(zsb), wsb(wsb) {}

// Takes its seed from LocalTicksNow; use the other constructor where the same noise must come
// back.
SimplexNoise::SimplexNoise() : SimplexNoise(LocalTicksNow()) {}

SimplexNoise::SimplexNoise(int64_t seed) {
    std::array<uint8_t, 256> source{};
    for (int i = 0; i < 256; ++i) {
        source[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    }
    // These extra steps are part of the seed's meaning: changing their number changes the noise
    // for a given seed.
    seed = Advance(Advance(Advance(seed)));
    // A shuffle from the top slot down: each pass draws one of the i + 1 values still unused,
    // which sit in source[0] to source[i].
    for (int i = 255; i >= 0; --i) {
        seed = Advance(seed);
        // Signed remainder of the wrapped sum, made non-negative.
        auto shifted = static_cast<int64_t>(static_cast<uint64_t>(seed) + 31u);
        auto r = static_cast<int>(shifted % (i + 1));
        // The remainder takes the sign of the dividend: with i = 9, a remainder of -3 becomes 7.
        if (r < 0) {
            r += i + 1;
        }
        auto slot = static_cast<size_t>(i);
        perm[slot] = source[static_cast<size_t>(r)];
        // Each table holds ready-made offsets to the start of a gradient: even numbers 0 to 14 for
        // pairs here, multiples of 3 up to 69 for triples, and multiples of 4 up to 252 for groups
        // of four. Evaluate reads the following components from there without a further range
        // check.
        perm2D[slot] = static_cast<uint8_t>(perm[slot] & 0x0E);
        perm3D[slot] = static_cast<uint8_t>((perm[slot] % 24) * 3);
        perm4D[slot] = static_cast<uint8_t>(perm[slot] & 0xFC);
        // The last unused value fills the gap left by the drawn one, so each of the 256 values
        // lands in perm exactly once.
        source[static_cast<size_t>(r)] = source[slot];
    }
}

int SimplexNoise::FastFloor(float x) {
    // The cast drops the fraction toward zero, so negative fractions need one step down: -1.5
    // truncates to -1 and returns -2, while -2.0 stays -2. x must fit in an int.
    int truncated = static_cast<int>(x);
    return x < static_cast<float>(truncated) ? truncated - 1 : truncated;
}

float SimplexNoise::Evaluate(float x, float y) const {
    // Shifts the point along the diagonal so that the skewed lattice lines up with whole-number
    // squares and a plain floor finds the cell.
    float stretchOffset = (x + y) * STRETCH_2D;
    float xs = x + stretchOffset;
    float ys = y + stretchOffset;
    int xsb = FastFloor(xs);
    int ysb = FastFloor(ys);
    // Takes the cell's origin back to the input space, because distances to lattice points have to
    // be measured there and not on the stretched grid.
    float squishOffset = static_cast<float>(xsb + ysb) * SQUISH_2D;
    float dx0 = x - (static_cast<float>(xsb) + squishOffset);
    float dy0 = y - (static_cast<float>(ysb) + squishOffset);
    float xins = xs - static_cast<float>(xsb);
    float yins = ys - static_cast<float>(ysb);
    float inSum = xins + yins;
    // Bit 0 tells whether xins is at least yins, bit 1 whether the sum reaches 1, and two bits
    // each hold the whole parts of inSum + yins and inSum + xins. For xins 0.8 and yins 0.5 the
    // parts are 1, 2, 4 and 32, so the index is 39.
    int index = static_cast<int>(xins - yins + 1) | static_cast<int>(inSum) << 1 |
                static_cast<int>(inSum + yins) << 2 | static_cast<int>(inSum + xins) << 4;

    float value = 0;
    // The mask limits the index to the six bits packed above. The lists end in nullptr, and an
    // empty one would give a value of 0.
    for (const Contribution2* c = lookup2D()[static_cast<size_t>(index & 63)]; c != nullptr; c = c->Next) {
        float dx = dx0 + c->dx;
        float dy = dy0 + c->dy;
        // Falls from 2 at the lattice point to 0 at a distance of the square root of 2; points
        // farther away add nothing.
        float attenuation = 2 - dx * dx - dy * dy;
        if (attenuation > 0) {
            int px = xsb + c->xsb;
            int py = ysb + c->ysb;
            // Hashes the lattice point's absolute position, so neighbouring cells agree on the
            // gradient of a point they share. The masks also handle negative coordinates and make
            // the hash repeat every 256 steps.
            size_t g = perm2D[static_cast<size_t>((perm[static_cast<size_t>(px & 0xFF)] + py) & 0xFF)];
            float valuePart = gradients2D[g] * dx + gradients2D[g + 1] * dy;
            // Squared here and again in the next line: the fourth power brings a contribution
            // smoothly to 0 at its edge.
            attenuation *= attenuation;
            value += attenuation * attenuation * valuePart;
        }
    }
    return value * NORM_2D;
}

float SimplexNoise::Evaluate(float x, float y, float z) const {
    float stretchOffset = (x + y + z) * STRETCH_3D;
    float xs = x + stretchOffset;
    float ys = y + stretchOffset;
    float zs = z + stretchOffset;
    int xsb = FastFloor(xs);
    int ysb = FastFloor(ys);
    int zsb = FastFloor(zs);
    float squishOffset = static_cast<float>(xsb + ysb + zsb) * SQUISH_3D;
    float dx0 = x - (static_cast<float>(xsb) + squishOffset);
    float dy0 = y - (static_cast<float>(ysb) + squishOffset);
    float dz0 = z - (static_cast<float>(zsb) + squishOffset);
    float xins = xs - static_cast<float>(xsb);
    float yins = ys - static_cast<float>(ysb);
    float zins = zs - static_cast<float>(zsb);
    float inSum = xins + yins + zins;
    // Bits 0 to 2 order the three offsets by pairs; two bits each then hold the whole parts of
    // inSum and of inSum plus zins, yins and xins. For offsets 0.5, 0.25 and 0.125 in x, y, z
    // order the sum is 0.875 and the index is 7 + 0 + 32 + 128 + 512 = 679.
    int index = static_cast<int>(yins - zins + 1) | static_cast<int>(xins - yins + 1) << 1 |
                static_cast<int>(xins - zins + 1) << 2 | static_cast<int>(inSum) << 3 |
                static_cast<int>(inSum + zins) << 5 | static_cast<int>(inSum + yins) << 7 |
                static_cast<int>(inSum + xins) << 9;

    float value = 0;
    // The mask keeps coordinates rounded up to a cell's far border inside the table.
    for (const Contribution3* c = lookup3D()[static_cast<size_t>(index & 2047)]; c != nullptr; c = c->Next) {
        float dx = dx0 + c->dx;
        float dy = dy0 + c->dy;
        float dz = dz0 + c->dz;
        float attenuation = 2 - dx * dx - dy * dy - dz * dz;
        if (attenuation > 0) {
            int px = xsb + c->xsb;
            int py = ysb + c->ysb;
            int pz = zsb + c->zsb;
            // Chains the lookups in the order x, y, z; another order would give different noise
            // for the same seed.
            int hashed =
                (perm[static_cast<size_t>((perm[static_cast<size_t>(px & 0xFF)] + py) & 0xFF)] + pz) & 0xFF;
            size_t g = perm3D[static_cast<size_t>(hashed)];
            float valuePart = gradients3D[g] * dx + gradients3D[g + 1] * dy + gradients3D[g + 2] * dz;
            attenuation *= attenuation;
            value += attenuation * attenuation * valuePart;
        }
    }
    return value * NORM_3D;
}

float SimplexNoise::Evaluate(float x, float y, float z, float w) const {
    float stretchOffset = (x + y + z + w) * STRETCH_4D;
    float xs = x + stretchOffset;
    float ys = y + stretchOffset;
    float zs = z + stretchOffset;
    float ws = w + stretchOffset;
    int xsb = FastFloor(xs);
    int ysb = FastFloor(ys);
    int zsb = FastFloor(zs);
    int wsb = FastFloor(ws);
    // Uses the sum of all four cell coordinates, so the origin moves back by the same amount on
    // each axis.
    float squishOffset = static_cast<float>(xsb + ysb + zsb + wsb) * SQUISH_4D;
    float dx0 = x - (static_cast<float>(xsb) + squishOffset);
    float dy0 = y - (static_cast<float>(ysb) + squishOffset);
    float dz0 = z - (static_cast<float>(zsb) + squishOffset);
    float dw0 = w - (static_cast<float>(wsb) + squishOffset);
    float xins = xs - static_cast<float>(xsb);
    float yins = ys - static_cast<float>(ysb);
    float zins = zs - static_cast<float>(zsb);
    float wins = ws - static_cast<float>(wsb);
    float inSum = xins + yins + zins + wins;
    // Six pair comparisons fill bits 0 to 5 and the whole part of inSum, 0 to 3, fills bits 6 and
    // 7. The last four sums can reach 4 and so need three bits each, at 8, 11, 14 and 17. That
    // makes 20 bits, and the layout must match the one lookup4D is keyed by.
    int index = static_cast<int>(zins - wins + 1) | static_cast<int>(yins - zins + 1) << 1 |
                static_cast<int>(yins - wins + 1) << 2 | static_cast<int>(xins - yins + 1) << 3 |
                static_cast<int>(xins - zins + 1) << 4 | static_cast<int>(xins - wins + 1) << 5 |
                static_cast<int>(inSum) << 6 | static_cast<int>(inSum + wins) << 8 |
                static_cast<int>(inSum + zins) << 11 | static_cast<int>(inSum + yins) << 14 |
                static_cast<int>(inSum + xins) << 17;

    float value = 0;
    // Keeps exactly the 20 packed bits, so an offset rounded up to 1 cannot push the index past
    // them.
    for (const Contribution4* c = lookup4D()[static_cast<size_t>(index & 0xFFFFF)]; c != nullptr;
         c = c->Next) {
        float dx = dx0 + c->dx;
        float dy = dy0 + c->dy;
        float dz = dz0 + c->dz;
        float dw = dw0 + c->dw;
        float attenuation = 2 - dx * dx - dy * dy - dz * dz - dw * dw;
        if (attenuation > 0) {
            int px = xsb + c->xsb;
            int py = ysb + c->ysb;
            int pz = zsb + c->zsb;
            int pw = wsb + c->wsb;
            int hashed =
                (perm[static_cast<size_t>((perm[static_cast<size_t>(px & 0xFF)] + py) & 0xFF)] + pz) & 0xFF;
            // The fourth coordinate needs one more lookup, again masked so that it stays within
            // the 256 entries of perm.
            hashed = (perm[static_cast<size_t>(hashed)] + pw) & 0xFF;
            size_t g = perm4D[static_cast<size_t>(hashed)];
            float valuePart = gradients4D[g] * dx + gradients4D[g + 1] * dy + gradients4D[g + 2] * dz +
                              gradients4D[g + 3] * dw;
            attenuation *= attenuation;
            value += attenuation * attenuation * valuePart;
        }
    }
    // Each dimension has its own factor, because the number of contributing points and the
    // gradients differ.
    return value * NORM_4D;
}

} // namespace Common::Utils
