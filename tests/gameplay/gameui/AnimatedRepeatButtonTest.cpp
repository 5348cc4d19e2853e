/*
 * Plays one touch on a button that has an Animator and checks that the bool "pressed" is written
 * when the press begins or ends and left alone in between. The scene callback hands the button and
 * animator out through the local pointers, and each frame run afterwards lets the touch reach
 * them.
 */
#include "gameplay/gameui/AnimatedRepeatButton.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "tests/gameplay/gameui/HoldControlsScene.h"

#include <gtest/gtest.h>
#include <memory>

using GameUITesting::input;

namespace {

TEST(AnimatedRepeatButtonTest, MirrorsThePressIntoTheAnimatorOnlyWhenItChanges) {
    Testing::TestRuntime test;
    auto controller = std::make_shared<Engine::AnimatorController>("button");
    controller->AddParameter("pressed", Engine::AnimatorControllerParameterType::Bool);
    controller->AddState("idle");
    Common::GameUI::AnimatedRepeatButton* button = nullptr;
    Engine::Animator* animator = nullptr;
    GameUITesting::BuildHoldScene([&](Engine::GameObject* canvas) {
        auto* object = GameUITesting::ImageBox("Button", canvas, 0, 0, 100, 100);
        animator = object->AddComponent<Engine::Animator>();
        animator->SetController(controller);
        button = object->AddComponent<Common::GameUI::AnimatedRepeatButton>();
        button->pressedColor = Engine::Color::black();
    });
    test.Frame();

    int finger = input().BeginTouch({50, 50});
    test.Frame();
    EXPECT_TRUE(animator->GetBool("pressed"));
    // Held frames write nothing: a value put there meanwhile stays.
    animator->SetBool("pressed", false);
    test.Frames(3);
    EXPECT_FALSE(animator->GetBool("pressed"));

    // Put back the value that the press had written, so the false read after the lift can only
    // come from the button's own write on release.
    animator->SetBool("pressed", true);
    input().EndTouch(finger, {50, 50});
    test.Frame();
    EXPECT_FALSE(animator->GetBool("pressed"));
    // The animator shows the press instead of a tint.
    EXPECT_EQ(button->image.Get()->color, Engine::Color::white());
}

} // namespace
