/*
 * Presses and releases buttons through simulated touches and checks the scale and sound that the
 * controller gives them. Each case builds a new button, holds a finger on it for one frame, then
 * lifts it and expects the starting scale back.
 */
#include "engine/input/InputSystem.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Button.h"
#include "tests/support/UIBoxes.h"
#include "tests/ui/widgets/WidgetsScene.h"
#include "ui/widgets/CommonButtonController.h"

#include <string>
#include <vector>

namespace {

using Common::GameUI::CommonButtonController;

class CommonButtonControllerTest : public WidgetsTesting::WidgetsTest {};

TEST_F(CommonButtonControllerTest, APressSwellsOrShrinksAndClicksAndTheReleaseRestoresTheScale) {
    struct Case {
        bool interactable;
        bool scaleDown;
        bool useAudio;
        float pressedScale;
        std::vector<std::string> sounds;
    };
    int column = 0;
    // The starting scale of 2 shows that the change is relative: 2.2 is 2 x 1.1 and 1.8 is 2 x
    // 0.9. A button that is not interactable keeps its 2 and stays silent even with audio on.
    for (const Case& c :
         {Case{true, false, true, 2.2f, {"buttonClick"}}, Case{true, true, true, 1.8f, {"buttonClick"}},
          Case{true, false, false, 2.2f, {}}, Case{false, false, true, 2, {}}}) {
        // Buttons of earlier cases stay on the canvas, so each gets its own column. The increment
        // makes failure messages count cases from 1.
        const float x = 150.0f * column++;
        Engine::GameObject* object = Testing::ImageBox("Button", canvas, x, 0, 100, 100);
        object->transform().SetLocalScale({2, 2, 1});
        auto* button = object->AddComponent<Engine::Button>();
        button->SetInteractable(c.interactable);
        auto* controller = object->AddComponent<CommonButtonController>();
        controller->scaleDownInsteadOfUp = c.scaleDown;
        controller->useAudio = c.useAudio;
        sounds->played.clear();

        Engine::InputSystem& input = Engine::InputSystem::Get();
        const int finger = input.BeginTouch({x + 50, 50});
        test.Frame();
        EXPECT_FLOAT_EQ(object->transform().localScale().x, c.pressedScale) << column;
        EXPECT_FLOAT_EQ(object->transform().localScale().y, c.pressedScale) << column;
        EXPECT_EQ(sounds->played, c.sounds) << column;
        input.EndTouch(finger, {x + 50, 50});
        test.Frame();
        EXPECT_EQ(object->transform().localScale(), Engine::Vector3(2, 2, 1)) << column;
    }
}

} // namespace
