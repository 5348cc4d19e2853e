/*
 * Checks how a controller folds a stack of rotation effects into one rotation, and how the
 * constant and shaking effects behave within it. Effects are visited from low to high priority,
 * and by slot within a priority: an absolute one blends over the result so far, by its intensity,
 * and a relative one is multiplied on top. The expected values are mostly rolls about the forward
 * axis, so the angle tells which effect decided the result. Shakes also depend on the clock, which
 * the tests move by running frames of a chosen length.
 */
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "tests/support/TestRuntime.h"
#include "utilities/rotation/ConstRotationModifier.h"
#include "utilities/rotation/RotationEffectsController.h"
#include "utilities/rotation/ShakeRotationModifier.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Common::Behaviours::RotationEffects;
using Engine::LogLevel;
using Engine::Quaternion;
using Engine::Vector3;

Quaternion Roll(float degrees) {
    return Quaternion::AngleAxis(degrees, Vector3::forward());
}

// Enabling is essential: a modifier that was only created leaves the rotation at identity,
// whatever the stack holds.
std::shared_ptr<ConstRotationModifier> Tilt(float degrees) {
    auto tilt = std::make_shared<ConstRotationModifier>();
    tilt->constAngle = degrees;
    tilt->Enable();
    return tilt;
}

// A relative effect with a fixed rotation.
class FixedRelative : public RotationEffect {
public:
    explicit FixedRelative(Quaternion rotation) : rotation_(rotation) {}
    OverrideMode mode() const override { return OverrideMode::RELATIVE; }
    // Returns the full rotation and ignores the intensity; the weighting happens outside this
    // method, as the test that sets the intensity to 0 shows.
    Quaternion GetCurrentRotation() override { return rotation_; }

private:
    Quaternion rotation_;
};

// Members are built in this order and destroyed in reverse, so the runtime is up before the
// controller and outlives it. The false argument makes this controller run on game time.
class RotationEffectsTest : public ::testing::Test {
protected:
    Testing::TestRuntime test;
    Testing::LogCapture log;
    RotationEffectsController controller{false};
};

TEST_F(RotationEffectsTest, EmptyStackAndFreshConstModifierChangeNothing) {
    EXPECT_EQ(controller.CalculateCurrentRotation(), Quaternion::identity());
    controller.AddModifier(0, std::make_shared<ConstRotationModifier>());
    EXPECT_EQ(controller.CalculateCurrentRotation(), Quaternion::identity());
}

TEST_F(RotationEffectsTest, ConstModifierBlendsItsRollByIntensity) {
    auto tilt = Tilt(30);
    controller.AddModifier(1, tilt);
    EXPECT_EQ(controller.CalculateCurrentRotation(), Roll(30));

    tilt->intensity = 0.5f;
    Quaternion half = controller.CalculateCurrentRotation();
    // The normalised linear blend of identity and a 30-degree roll is the 15-degree roll.
    EXPECT_EQ(half, Roll(15));
    // A plain linear blend would have length cos(7.5 degrees), about 0.991, so this tolerance
    // catches a missing normalisation.
    EXPECT_NEAR(std::sqrt(Quaternion::Dot(half, half)), 1.0f, 1e-6f);

    tilt->Disable();
    EXPECT_EQ(controller.CalculateCurrentRotation(), Quaternion::identity());
}

TEST_F(RotationEffectsTest, AbsoluteEffectOfHigherPriorityOverridesEverythingBelow) {
    controller.AddModifier(0, Tilt(50));
    controller.AddModifier(1, std::make_shared<FixedRelative>(Quaternion::Euler(20, 10, 0)));
    // At full intensity an absolute effect leaves nothing of the 50-degree roll or of the relative
    // rotation beneath it.
    controller.AddModifier(5, Tilt(-40));
    EXPECT_EQ(controller.CalculateCurrentRotation(), Roll(-40));
}

TEST_F(RotationEffectsTest, RelativeEffectsGoOnTopInPriorityOrder) {
    Quaternion pitch = Quaternion::Euler(20, 0, 0);
    auto relative = std::make_shared<FixedRelative>(pitch);
    // The relative effect is added first but has the higher priority, so the order of adding must
    // not matter. The order of the product does, since quaternion multiplication does not commute.
    controller.AddModifier(3, relative);
    controller.AddModifier(1, Tilt(30));
    EXPECT_EQ(controller.CalculateCurrentRotation(), Roll(30) * pitch);

    relative->intensity = 0;
    EXPECT_EQ(controller.CalculateCurrentRotation(), Roll(30));
}

TEST_F(RotationEffectsTest, PriorityHoldsTenEffectsInSlotOrderAndReusesFreedSlots) {
    // With absolute effects at full weight the last one visited decides the result.
    std::vector<std::shared_ptr<ConstRotationModifier>> tilts;
    for (int i = 1; i <= 10; ++i) {
        // The effect of i degrees lands in slot i - 1, so tilts[1] is the 2-degree one and
        // tilts[9] the 10-degree one in the last slot.
        tilts.push_back(Tilt(static_cast<float>(i)));
        controller.AddModifier(2, tilts.back());
    }
    EXPECT_EQ(controller.CalculateCurrentRotation(), Roll(10));
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());

    // The eleventh effect is refused with a warning. Had it replaced or followed another at the
    // end, the result would be 11 degrees.
    controller.AddModifier(2, Tilt(11));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot have more than 10 modifiers per priority!"));
    EXPECT_EQ(controller.CalculateCurrentRotation(), Roll(10));

    // The freed slot 1 is taken by the next effect, which therefore comes before slots 2 to 9.
    controller.RemoveModifier(2, tilts[1]);
    controller.AddModifier(2, Tilt(70));
    // Slot 9 is still visited last and gives 10 degrees; an effect appended at the end would have
    // given 70.
    EXPECT_EQ(controller.CalculateCurrentRotation(), Roll(10));
    controller.RemoveModifier(2, tilts[9]);
    // With slot 9 empty, slot 8 with its 9 degrees is the last one visited, and the 70 degrees in
    // slot 1 are overridden.
    EXPECT_EQ(controller.CalculateCurrentRotation(), Roll(9));
}

TEST_F(RotationEffectsTest, RemovingAnEffectNotHeldByThatPriorityWarnsAndChangesNothing) {
    auto tilt = Tilt(30);
    controller.AddModifier(2, tilt);
    controller.RemoveModifier(3, tilt);
    // This tilt has the same angle but is another object, so effects are matched by identity.
    // Together with the wrong priority above, that makes two warnings.
    controller.RemoveModifier(2, Tilt(30));
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>(2, "Couldn't find given modifier with given priority!")));
    EXPECT_EQ(controller.CalculateCurrentRotation(), Roll(30));

    controller.ClearModifiers();
    EXPECT_EQ(controller.CalculateCurrentRotation(), Quaternion::identity());
}

TEST_F(RotationEffectsTest, ShakeShrinksToIdentityOverItsDurationInGameTime) {
    // Moves the clock well past the length of a shake, so that one never started must count as
    // finished.
    test.Frames(60);
    auto shake = std::make_shared<ShakeRotationModifier>();
    controller.AddModifier(0, shake);
    EXPECT_EQ(controller.CalculateCurrentRotation(), Quaternion::identity()) << "over before any start";

    shake->StartShake();
    // Factor 0 means no rotation here, not full strength, so the shake first shows in the frame
    // after the start.
    EXPECT_EQ(controller.CalculateCurrentRotation(), Quaternion::identity()) << "factor 0 at the start";
    test.Frame(0.1);
    float early = Quaternion::Angle(Quaternion::identity(), controller.CalculateCurrentRotation());
    EXPECT_GT(early, 0.0f);
    test.Frame(0.3);
    // 0.1 + 0.3 seconds have passed out of the default 0.5, and 0.4 / 0.5 is 0.8.
    EXPECT_NEAR(shake->CalculateCurrentFactor(), 0.8f, 1e-4f);
    test.Frame(0.1);
    EXPECT_EQ(controller.CalculateCurrentRotation(), Quaternion::identity());
    test.Frames(2, 0.25);
    EXPECT_EQ(controller.CalculateCurrentRotation(), Quaternion::identity());
}

TEST_F(RotationEffectsTest, ShakeStaysWithinItsShrinkingBound) {
    test.Frames(60);
    auto shake = std::make_shared<ShakeRotationModifier>();
    shake->shakeDuration = 1;
    controller.AddModifier(0, shake);
    shake->StartShake();
    test.Frames(3, 0.25);
    // At factor 0.75 the shake is a quarter of the way towards a random rotation (at most 180 degrees).
    for (int i = 0; i < 50; ++i) {
        // A quarter of 180 degrees is 45, and the small extra allows for rounding.
        EXPECT_LE(Quaternion::Angle(Quaternion::identity(), controller.CalculateCurrentRotation()), 45.01f);
    }
}

TEST_F(RotationEffectsTest, ShakeOfZeroDurationNeverRotates) {
    auto shake = std::make_shared<ShakeRotationModifier>();
    // Elapsed time over duration would be 0 / 0 in the starting frame, so this length needs its
    // own answer: no rotation, then or later.
    shake->shakeDuration = 0;
    controller.AddModifier(0, shake);
    shake->StartShake();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(controller.CalculateCurrentRotation(), Quaternion::identity());
        test.Frame(0.01);
    }
}

TEST_F(RotationEffectsTest, ControllerHandsItsTimeSourceToItsEffects) {
    test.Frames(60);
    RotationEffectsController realTime(true);
    auto shake = std::make_shared<ShakeRotationModifier>();
    // Set to the opposite of what the controller uses, so the change can only come from
    // AddModifier.
    shake->timeScaleIndependent = false;
    realTime.AddModifier(0, shake);
    EXPECT_TRUE(shake->timeScaleIndependent);

    Engine::Time::SetTimeScale(0);
    shake->StartShake();
    test.Frame(0.25);
    // Half of the default 0.5 seconds has passed in real time although the time scale is 0.
    EXPECT_NEAR(shake->CalculateCurrentFactor(), 0.5f, 1e-4f) << "real time runs while the game is paused";

    auto gameShake = std::make_shared<ShakeRotationModifier>();
    gameShake->timeScaleIndependent = true;
    // The fixture's controller runs on game time, so the flag is now overwritten the other way.
    controller.AddModifier(0, gameShake);
    EXPECT_FALSE(gameShake->timeScaleIndependent);
    gameShake->StartShake();
    test.Frame(0.25);
    EXPECT_EQ(gameShake->CalculateCurrentFactor(), 0.0f) << "game time stands still";
}

} // namespace
