/*
 * Pins easing curves to known numbers, then checks their ends, the clamping of the position, type
 * values outside the enum and the variants for vectors and colours. Ease takes a start, an end and
 * a position, optionally followed by a clamping switch, an amplitude and a duration. The first
 * test runs from 0 to 1, so a result is the bare curve value; later ones use other ranges to show
 * the scaling.
 */
#include "utilities/easing/Easing.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Common::Utils::EaseType;
using Common::Utils::Easing;

// The types are the values 0 to 30, reached by a cast in the loop below, so this count has to
// follow the enum when a type is added.
constexpr int TypeCount = 31;

TEST(EasingTest, ValuesAtChosenPointsFromZeroToOne) {
    // Expected values follow from the curve formulas: InQuad at 0.5 is 0.5 * 0.5 = 0.25, and
    // InOutQuad at 0.25 is half of that, 0.125. The OutBounce samples at 0.2, 0.5, 0.8 and 0.95
    // fall in different arcs of the bounce; the first gives 7.5625 * 0.04 = 0.3025.
    struct Case {
        EaseType type;
        float t;
        float expected;
    } cases[] = {
        {EaseType::Lerp, 0.5f, 0.5f},
        {EaseType::InQuad, 0.5f, 0.25f},
        {EaseType::OutQuad, 0.5f, 0.75f},
        {EaseType::InOutQuad, 0.5f, 0.5f},
        {EaseType::InOutQuad, 0.25f, 0.125f},
        {EaseType::InCubic, 0.5f, 0.125f},
        {EaseType::OutCubic, 0.5f, 0.875f},
        {EaseType::InOutCubic, 0.75f, 0.9375f},
        {EaseType::InQuart, 0.5f, 0.0625f},
        {EaseType::OutQuart, 0.5f, 0.9375f},
        {EaseType::InOutQuart, 0.75f, 0.96875f},
        {EaseType::InQuint, 0.5f, 0.03125f},
        {EaseType::OutQuint, 0.5f, 0.96875f},
        {EaseType::InOutQuint, 0.75f, 0.984375f},
        {EaseType::InSine, 0.5f, 0.29289322f},
        {EaseType::OutSine, 0.5f, 0.70710677f},
        {EaseType::InOutSine, 0.5f, 0.5f},
        {EaseType::InExpo, 0.5f, 0.03125f},
        {EaseType::OutExpo, 0.5f, 0.96875f},
        {EaseType::InOutExpo, 0.25f, 0.015625f},
        {EaseType::InCirc, 0.5f, 0.13397460f},
        {EaseType::OutCirc, 0.5f, 0.86602540f},
        {EaseType::InOutCirc, 0.25f, 0.06698730f},
        {EaseType::InElastic, 0.5f, -0.015625f},
        {EaseType::OutElastic, 0.5f, 1.015625f},
        {EaseType::InOutElastic, 0.5f, 0.5f},
        {EaseType::InBack, 0.5f, -0.0876975f},
        {EaseType::OutBack, 0.5f, 1.0876975f},
        {EaseType::InOutBack, 0.25f, -0.09968184f},
        {EaseType::InBounce, 0.5f, 0.234375f},
        {EaseType::OutBounce, 0.5f, 0.765625f},
        {EaseType::OutBounce, 0.2f, 0.3025f},
        {EaseType::OutBounce, 0.8f, 0.94f},
        {EaseType::OutBounce, 0.95f, 0.9845313f},
        {EaseType::InOutBounce, 0.25f, 0.1171875f},
        {EaseType::InOutBounce, 0.75f, 0.8828125f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Easing::Ease(c.type, 0, 1, c.t), c.expected, 2e-6f)
            << "type " << static_cast<int>(c.type) << " at " << c.t;
    }
}

TEST(EasingTest, EndsAndClamping) {
    for (int i = 0; i < TypeCount; ++i) {
        auto type = static_cast<EaseType>(i);
        // The comparison is exact: the ends must be hit without rounding error, and positions
        // outside 0 to 1 are pulled back to them.
        EXPECT_EQ(Easing::Ease(type, 2, 5, 0), 2) << i;
        EXPECT_EQ(Easing::Ease(type, 2, 5, 1), 5) << i;
        EXPECT_EQ(Easing::Ease(type, 2, 5, -0.3f), 2) << i;
        EXPECT_EQ(Easing::Ease(type, 2, 5, 1.7f), 5) << i;
        for (float t : {0.1f, 0.5f, 0.9f}) {
            // A range of length zero has to stay at its value even for curves that overshoot.
            EXPECT_FLOAT_EQ(Easing::Ease(type, 3, 3, t), 3) << i << " at " << t;
        }
    }
    // With clamping off, Lerp runs on to 10 * 2 = 20, and InCirc takes the root of 1 - 4, which is
    // NaN.
    EXPECT_EQ(Easing::Ease(EaseType::Lerp, 0, 10, 2, false), 20);
    EXPECT_TRUE(std::isnan(Easing::Ease(EaseType::InCirc, 0, 1, 2, false)));
    // Values just outside the enum do not throw. The result 3 equals the end minus the start, not
    // the linear midpoint 3.5.
    EXPECT_EQ(Easing::Ease(static_cast<EaseType>(31), 2, 5, 0.5f), 3);
    EXPECT_EQ(Easing::Ease(static_cast<EaseType>(-1), 2, 5, 0.5f), 3);
}

TEST(EasingTest, BounceDurationAndComponents) {
    // The amplitude duration stretches the bounce; the amplitude changes nothing.
    EXPECT_FLOAT_EQ(Easing::Ease(EaseType::OutBounce, 0, 1, 0.5f, true, 1, 2),
                    Easing::Ease(EaseType::OutBounce, 0, 1, 0.25f, true, 1, 1));
    // An amplitude of 9 gives the same value as the table above.
    EXPECT_EQ(Easing::Ease(EaseType::OutBounce, 0, 1, 0.5f, true, 9, 1), 0.765625f);

    // InQuad at 0.5 is 0.25, applied per component: x is 0 + 4 * 0.25 = 1, y does not move, and z
    // is 4 - 4 * 0.25 = 3.
    Engine::Vector3 v = Easing::EaseVector3(EaseType::InQuad, {0, 2, 4}, {4, 2, 0}, 0.5f, true, 1, 1);
    EXPECT_FLOAT_EQ(v.x, 1);
    EXPECT_FLOAT_EQ(v.y, 2);
    EXPECT_FLOAT_EQ(v.z, 3);
    Engine::Vector2 w = Easing::EaseVector2(EaseType::Lerp, {0, 0}, {2, -2}, 0.25f, true, 1, 1);
    EXPECT_FLOAT_EQ(w.x, 0.5f);
    EXPECT_FLOAT_EQ(w.y, -0.5f);
    Engine::Color c = Easing::EaseColor(EaseType::Lerp, {0, 0, 0, 0}, {1, 1, 1, 1}, 0.5f, true, 1, 1);
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
}

} // namespace
