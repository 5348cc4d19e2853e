#include "utilities/random/SimplexNoiseTables.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <unordered_map>

// Which lattice points contribute to a point of a cell depends only on where the point lies in
// the cell: a point's configuration index holds floor(s) and floor(s + c) for each in-cell
// coordinate c, s their sum, and the comparisons of the coordinates. The list of a
// configuration holds every lattice point whose kernel (squared distance below 2 in input space)
// reaches some point of the configuration's region, so a sum over the list equals the sum over
// all lattice points near the input. The regions are convex, so a lattice point's nearest
// distance to one is found by convex minimisation.

namespace Common::Utils::SimplexNoiseTables {

const std::array<float, 16> gradients2D = {5, 2, 2, 5, -5, 2, -2, 5, 5, -2, 2, -5, -5, -2, -2, -5};

const std::array<float, 72> gradients3D = {
    -11, 4,  4,  -4, 11,  4,  -4, 4,  11,  11, 4,  4,  4, 11,  4,  4, 4,  11,
    -11, -4, 4,  -4, -11, 4,  -4, -4, 11,  11, -4, 4,  4, -11, 4,  4, -4, 11,
    -11, 4,  -4, -4, 11,  -4, -4, 4,  -11, 11, 4,  -4, 4, 11,  -4, 4, 4,  -11,
    -11, -4, -4, -4, -11, -4, -4, -4, -11, 11, -4, -4, 4, -11, -4, 4, -4, -11,
};

const std::array<float, 256> gradients4D = {
    3,  1,  1,  1,  1,  3,  1,  1,  1,  1,  3,  1,  1,  1,  1,  3,  -3, 1,  1,  1,  -1, 3,  1,  1,  -1, 1,
    3,  1,  -1, 1,  1,  3,  3,  -1, 1,  1,  1,  -3, 1,  1,  1,  -1, 3,  1,  1,  -1, 1,  3,  -3, -1, 1,  1,
    -1, -3, 1,  1,  -1, -1, 3,  1,  -1, -1, 1,  3,  3,  1,  -1, 1,  1,  3,  -1, 1,  1,  1,  -3, 1,  1,  1,
    -1, 3,  -3, 1,  -1, 1,  -1, 3,  -1, 1,  -1, 1,  -3, 1,  -1, 1,  -1, 3,  3,  -1, -1, 1,  1,  -3, -1, 1,
    1,  -1, -3, 1,  1,  -1, -1, 3,  -3, -1, -1, 1,  -1, -3, -1, 1,  -1, -1, -3, 1,  -1, -1, -1, 3,  3,  1,
    1,  -1, 1,  3,  1,  -1, 1,  1,  3,  -1, 1,  1,  1,  -3, -3, 1,  1,  -1, -1, 3,  1,  -1, -1, 1,  3,  -1,
    -1, 1,  1,  -3, 3,  -1, 1,  -1, 1,  -3, 1,  -1, 1,  -1, 3,  -1, 1,  -1, 1,  -3, -3, -1, 1,  -1, -1, -3,
    1,  -1, -1, -1, 3,  -1, -1, -1, 1,  -3, 3,  1,  -1, -1, 1,  3,  -1, -1, 1,  1,  -3, -1, 1,  1,  -1, -3,
    -3, 1,  -1, -1, -1, 3,  -1, -1, -1, 1,  -3, -1, -1, 1,  -1, -3, 3,  -1, -1, -1, 1,  -3, -1, -1, 1,  -1,
    -3, -1, 1,  -1, -1, -3, -3, -1, -1, -1, -1, -3, -1, -1, -1, -1, -3, -1, -1, -1, -1, -3,
};

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Kernels are admitted with a little slack, so that points classified by rounded coordinates
// still find every lattice point that reaches them; the evaluation skips those that do not.
constexpr double kReach = 2.0 + 1e-3;

// The in-cell points with floor(s) = sumFloor and floor(s + c_i) = coordinateFloors[i]; or the
// whole cell.
template <size_t D> struct Region {
    bool wholeCell = false;
    int sumFloor = 0;
    std::array<int, D> coordinateFloors{};

    double SumLow() const { return wholeCell ? 0.0 : sumFloor; }
    double SumHigh() const { return wholeCell ? static_cast<double>(D) : sumFloor + 1.0; }
    double Low(size_t i, double sum) const {
        return wholeCell ? 0.0 : std::max(0.0, coordinateFloors[i] - sum);
    }
    double High(size_t i, double sum) const {
        return wholeCell ? 1.0 : std::min(1.0, coordinateFloors[i] + 1.0 - sum);
    }
};

// Squared input-space distance of an in-cell offset v (stretched coordinates): with the squish
// constant k, |v + k * sum(v)|^2 = |v|^2 + weight * sum(v)^2, weight = 2k + D k^2.
template <size_t D> double SumWeight(double squish) {
    return 2 * squish + D * squish * squish;
}

// Smallest distance between lattice offset o and the points of the region whose coordinates sum
// to `sum`: the nearest point of a box cut by a plane, found by bisection on the plane's shift.
template <size_t D>
double NearestOnSlice(const Region<D>& region, const std::array<int, D>& o, double sum, double weight) {
    double low = 0, high = 0;
    for (size_t i = 0; i < D; ++i) {
        low += region.Low(i, sum);
        high += region.High(i, sum);
    }
    if (low > sum + 1e-12 || high < sum - 1e-12) {
        return kInfinity;
    }
    auto pointAt = [&](double shift, int i) {
        return std::clamp(o[i] + shift, region.Low(i, sum), region.High(i, sum));
    };
    double shiftLow = -4, shiftHigh = 4;
    for (int step = 0; step < 40; ++step) {
        double shift = (shiftLow + shiftHigh) / 2;
        double total = 0;
        for (size_t i = 0; i < D; ++i) {
            total += pointAt(shift, i);
        }
        (total < sum ? shiftLow : shiftHigh) = shift;
    }
    double distance = 0;
    int latticeSum = 0;
    for (size_t i = 0; i < D; ++i) {
        double v = pointAt(shiftLow, i) - o[i];
        distance += v * v;
        latticeSum += o[i];
    }
    return distance + weight * (sum - latticeSum) * (sum - latticeSum);
}

// The range of coordinate sums that the region holds, or an empty range.
template <size_t D> std::pair<double, double> SumRange(const Region<D>& region) {
    // Slices have room below (sum of lows <= sum) from some sum on and room above up to some sum.
    auto lowExcess = [&](double sum) {
        double low = 0;
        for (size_t i = 0; i < D; ++i) {
            low += region.Low(i, sum);
        }
        return low - sum;
    };
    auto highExcess = [&](double sum) {
        double high = 0;
        for (size_t i = 0; i < D; ++i) {
            high += region.High(i, sum);
        }
        return high - sum;
    };
    double from = region.SumLow(), to = region.SumHigh();
    if (!region.wholeCell) {
        // Each coordinate's own range, [floor - sum, floor + 1 - sum], must meet [0, 1].
        for (int floor : region.coordinateFloors) {
            from = std::max(from, floor - 1.0);
            to = std::min(to, floor + 1.0);
        }
    }
    // Regions thinner than that exist only on paper (where a half-open bound meets a closed one).
    if (from > to - 1e-9 || lowExcess(to) > 0 || highExcess(from) < 0) {
        return {1, 0};
    }
    double first = from, last = to;
    if (lowExcess(from) > 0) {
        double a = from, b = to;
        for (int step = 0; step < 60; ++step) {
            double m = (a + b) / 2;
            (lowExcess(m) > 0 ? a : b) = m;
        }
        first = b;
    }
    if (highExcess(to) < 0) {
        double a = from, b = to;
        for (int step = 0; step < 60; ++step) {
            double m = (a + b) / 2;
            (highExcess(m) < 0 ? b : a) = m;
        }
        last = a;
    }
    return {first, last};
}

// Whether the kernel of lattice offset o reaches the region. The nearest squared distance is
// convex in the slice's sum, so a ternary search finds its minimum; it stops at the first slice
// within reach.
template <size_t D>
bool Reaches(const Region<D>& region, const std::array<int, D>& o, std::pair<double, double> sums,
             double weight) {
    auto [a, b] = sums;
    for (int step = 0; step < 40; ++step) {
        double m1 = a + (b - a) / 3, m2 = b - (b - a) / 3;
        double d1 = NearestOnSlice(region, o, m1, weight), d2 = NearestOnSlice(region, o, m2, weight);
        if (std::min(d1, d2) < kReach) {
            return true;
        }
        (d1 < d2 ? b : a) = d1 < d2 ? m2 : m1;
    }
    return NearestOnSlice(region, o, a, weight) < kReach || NearestOnSlice(region, o, b, weight) < kReach;
}

template <size_t D>
std::vector<std::array<int, D>>
ReachingOffsets(const Region<D>& region, const std::vector<std::array<int, D>>& candidates, double weight) {
    std::vector<std::array<int, D>> reaching;
    auto sums = SumRange(region);
    if (sums.first > sums.second) {
        return reaching;
    }
    for (const auto& o : candidates) {
        if (Reaches(region, o, sums, weight)) {
            reaching.push_back(o);
        }
    }
    return reaching;
}

// Every offset from -1 to 2 on each axis: a kernel's reach is below 1.5 per axis.
template <size_t D> std::vector<std::array<int, D>> AllOffsets() {
    std::vector<std::array<int, D>> offsets;
    std::array<int, D> o;
    o.fill(-1);
    while (true) {
        offsets.push_back(o);
        size_t axis = 0;
        while (axis < D && ++o[axis] > 2) {
            o[axis++] = -1;
        }
        if (axis == D) {
            return offsets;
        }
    }
}

SimplexNoise::Contribution2 Make(const std::array<int, 2>& o) {
    return {static_cast<float>(o[0] + o[1]), o[0], o[1]};
}
SimplexNoise::Contribution3 Make(const std::array<int, 3>& o) {
    return {static_cast<float>(o[0] + o[1] + o[2]), o[0], o[1], o[2]};
}
SimplexNoise::Contribution4 Make(const std::array<int, 4>& o) {
    return {static_cast<float>(o[0] + o[1] + o[2] + o[3]), o[0], o[1], o[2], o[3]};
}

// The region of a configuration index: the sum's floor sits at bit `sumShift` (2 bits wide at
// most), the floors of sum plus coordinate i at coordinateShifts[i], `width` bits each.
template <size_t D> struct IndexLayout {
    int sumShift;
    int sumBits;
    std::array<int, D> coordinateShifts;
    int width;

    // The bits that the region depends on.
    int RegionBits() const {
        int bits = ((1 << sumBits) - 1) << sumShift;
        for (int shift : coordinateShifts) {
            bits |= ((1 << width) - 1) << shift;
        }
        return bits;
    }

    Region<D> RegionOf(int index) const {
        Region<D> region;
        region.sumFloor = (index >> sumShift) & ((1 << sumBits) - 1);
        for (size_t i = 0; i < D; ++i) {
            region.coordinateFloors[i] = (index >> coordinateShifts[i]) & ((1 << width) - 1);
        }
        return region;
    }
};

template <size_t D, class Contribution> class LookupBuilder {
public:
    LookupBuilder(IndexLayout<D> layout, int size, double squish)
        : layout_(layout), weight_(SumWeight<D>(squish)) {
        Region<D> cell;
        cell.wholeCell = true;
        candidates_ = ReachingOffsets(cell, AllOffsets<D>(), weight_);
        const Contribution* wholeCell = Store(candidates_);
        lookup_.resize(static_cast<size_t>(size));
        std::unordered_map<int, const Contribution*> byRegion;
        const int regionBits = layout_.RegionBits();
        for (int index = 0; index < size; ++index) {
            auto found = byRegion.find(index & regionBits);
            if (found == byRegion.end()) {
                auto reaching = ReachingOffsets(layout_.RegionOf(index), candidates_, weight_);
                // Configurations that exact coordinates never produce arise only from rounding at a
                // cell's border: the whole cell's list covers them.
                found = byRegion.emplace(index & regionBits, reaching.empty() ? wholeCell : Store(reaching))
                            .first;
            }
            lookup_[static_cast<size_t>(index)] = found->second;
        }
    }

    std::vector<const Contribution*> Take() { return std::move(lookup_); }

private:
    const Contribution* Store(const std::vector<std::array<int, D>>& offsets) {
        Contribution* previous = nullptr;
        const Contribution* head = nullptr;
        for (const auto& o : offsets) {
            Contribution& current = storage().emplace_back(Make(o));
            (previous ? previous->Next : head) = &current;
            previous = &current;
        }
        return head;
    }
    // Lives for the whole program, like the tables pointing into it.
    static std::deque<Contribution>& storage() {
        static std::deque<Contribution> contributions;
        return contributions;
    }

    IndexLayout<D> layout_;
    double weight_;
    std::vector<std::array<int, D>> candidates_;
    std::vector<const Contribution*> lookup_;
};

} // namespace

const std::vector<const SimplexNoise::Contribution2*>& lookup2D() {
    static const auto table =
        LookupBuilder<2, SimplexNoise::Contribution2>({1, 1, {4, 2}, 2}, 64, SimplexNoise::SQUISH_2D).Take();
    return table;
}

const std::vector<const SimplexNoise::Contribution3*>& lookup3D() {
    static const auto table =
        LookupBuilder<3, SimplexNoise::Contribution3>({3, 2, {9, 7, 5}, 2}, 2048, SimplexNoise::SQUISH_3D)
            .Take();
    return table;
}

const std::vector<const SimplexNoise::Contribution4*>& lookup4D() {
    static const auto table = LookupBuilder<4, SimplexNoise::Contribution4>({6, 2, {17, 14, 11, 8}, 3},
                                                                            1 << 20, SimplexNoise::SQUISH_4D)
                                  .Take();
    return table;
}

} // namespace Common::Utils::SimplexNoiseTables
