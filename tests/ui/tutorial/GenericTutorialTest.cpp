#include "ads/banners/MoveIfBannerEnabled.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/UIBoxes.h"
#include "ui/tutorial/GenericTutorial.h"
#include "ui/tutorial/GenericTutorialMaskOperator.h"
#include "ui/tutorial/GenericTutorialStepHelper.h"
#include "ui/tutorial/SetUpInfoPanel.h"
#include "ui/tutorial/views/GenericTutorialViews.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// A tutorial over a canvas of 1280 x 1024 pixels: each step darkens the screen around its target,
// lays the tap button over it, docks the info panel away from it and points the arrow at it, and
// goes on by taps or by its callbacks, in real time.
namespace GenericTutorialTests {

using Step = GenericTutorial::TutorialStep;
using Type = GenericTutorial::CallbackType;
using Shape = GenericTutorial::Shape;

class GenericTutorialTest : public ::testing::Test {
protected:
    GenericTutorialTest() {
        auto* events = Engine::GameObject::Create("EventSystem");
        events->AddComponent<Engine::EventSystem>();
        events->AddComponent<Engine::StandaloneInputModule>();
        Engine::GameObject* root = Engine::CreateUIObject("Canvas");
        canvas = root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::GraphicRaycaster>();
        play = Testing::ImageBox("Play", root, 1000, 100, 200, 100);
        play->AddComponent<Engine::Button>()->onClick.AddListener([this] { ++presses; });
        header = Testing::ImageBox("Header", root, 540, 900, 200, 60);
        side = Testing::ImageBox("Side", root, 1000, 462, 200, 100);
        tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<GenericTutorial>();
        tutorial->startMethod = GenericTutorial::TutorialStartMethod::CALLBACK;
        tutorial->infoPanelTemplate = std::make_shared<Engine::Prefab>("Panel", BuildTutorialInfoPanelView);
        tutorial->arrowTemplate = std::make_shared<Engine::Prefab>("Arrow", BuildTutorialArrowView);
        test.Frame();
    }
    // A step whose callbacks note "<index><moment>".
    Step StepOn(Engine::GameObject* element, Shape shape = Shape::RECT, int index = 0) {
        Step step;
        step.element = element;
        step.shape = shape;
        step.infoKey = "tutorial.play";
        step.infoDefaultText = "Press play";
        for (Type type : {Type::ON_STEP_INIT, Type::ON_STEP_SPAWN, Type::ON_ELEMENT_CLICK, Type::ON_STEP_CHANGE}) {
            GenericTutorial::TutorialCallback callback;
            callback.type = type;
            callback.action = [this, type, index] { calls.push_back(std::to_string(index) + Name(type)); };
            step.tutorialCallbacks.push_back(callback);
        }
        return step;
    }
    static std::string Name(Type type) {
        return type == Type::ON_STEP_INIT ? "init" : type == Type::ON_STEP_SPAWN ? "spawn"
                                                    : type == Type::ON_ELEMENT_CLICK ? "click" : "change";
    }
    static Engine::GameObject* Root() { return GenericTutorial::MaskOperator::Instance().rootMask(); }
    static Engine::GameObject* Child(const char* name) {
        Engine::GameObject* root = Root();
        for (int i = 0; root && i < root->transform().childCount(); ++i) {
            Engine::GameObject& child = root->transform().GetChild(i)->GetGameObject();
            if (child.GetName() == name) {
                return &child;
            }
        }
        return nullptr;
    }
    void Tap() { Child("Button")->GetComponent<Engine::Button>()->onClick.Invoke(); }

    Testing::TestRuntime test;
    Engine::Canvas* canvas = nullptr;
    Engine::GameObject* play = nullptr;
    Engine::GameObject* header = nullptr;
    Engine::GameObject* side = nullptr;
    GenericTutorial* tutorial = nullptr;
    std::vector<std::string> calls;
    int presses = 0;
};

TEST_F(GenericTutorialTest, AStepDarkensAroundItsTargetWithTheButtonThePanelAndTheArrow) {
    tutorial->tutorialSteps = {StepOn(side)};
    tutorial->StartTutorial();
    EXPECT_EQ(calls, std::vector<std::string>{"0init"});
    test.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"0init", "0spawn"}));
    // Above every other element of the canvas.
    ASSERT_NE(Root(), nullptr);
    Engine::Transform& canvasRoot = canvas->transform();
    EXPECT_EQ(canvasRoot.GetChild(canvasRoot.childCount() - 1), &Root()->transform());
    auto* mask = Root()->GetComponent<Engine::Image>();
    EXPECT_NE(mask->sprite, nullptr);
    EXPECT_FLOAT_EQ(mask->color.a, GenericTutorial::firstAlpha);
    // The tap button: a square of the target's larger side (1.3 x 200 pixels) on its centre.
    Engine::RectTransform* button = Engine::GetRectTransform(Child("Button"));
    const Engine::Rect bounds = button->WorldBounds();
    EXPECT_NEAR(bounds.x, 970, 0.01f);
    EXPECT_NEAR(bounds.y, 382, 0.01f);
    EXPECT_NEAR(bounds.width, 260, 0.01f);
    EXPECT_NEAR(bounds.height, 260, 0.01f);
    // The target is not in the upper half: the panel at the top, with the step's hint.
    Engine::RectTransform* panel = Engine::GetRectTransform(Child("InfoPanel"));
    EXPECT_FLOAT_EQ(panel->WorldBounds().yMax(), 1024);
    test.Frame();
    auto* hint = Child("InfoPanel")->GetComponentInChildren<Engine::Text>();
    EXPECT_EQ(hint->text, "Press play");
    // Right of the screen's centre: the arrow on the target's left edge, pointing right at it.
    Engine::Transform& arrow = Child("Arrow")->transform();
    EXPECT_NEAR(arrow.position().x, 1100 - 130, 0.01f);
    EXPECT_NEAR(arrow.position().y, 512, 0.01f);
    EXPECT_NEAR(arrow.right().x, 1, 1e-4f);
    // Drawn beneath the panel made before it.
    EXPECT_LT(arrow.GetSiblingIndex(), Child("InfoPanel")->transform().GetSiblingIndex());
}

TEST_F(GenericTutorialTest, TapsMoveThroughTheStepsAfterTheirDelaysAndTheLastEndsTheTutorial) {
    tutorial->tutorialSteps = {StepOn(play), StepOn(header, Shape::CIRCLE, 1)};
    tutorial->tutorialSteps[0].delayAfter = 0.5f;
    tutorial->tutorialSteps[1].delayBefore = 0.25f;
    tutorial->StartTutorial();
    test.Frame();
    // Docked at the top, the panel moves out of a banner's way.
    EXPECT_NE(Child("InfoPanel")->GetComponent<Common::Managers::MoveIfBannerEnabled>(), nullptr);
    Tap();
    test.Frames(25);
    EXPECT_EQ(calls, (std::vector<std::string>{"0init", "0spawn", "0click"}));
    test.Frames(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"0init", "0spawn", "0click", "0change", "1init"}));
    test.Frames(16);
    EXPECT_EQ(calls.back(), "1spawn");
    // A target in the upper half: the panel at the bottom, where no banner comes.
    EXPECT_FLOAT_EQ(Engine::GetRectTransform(Child("InfoPanel"))->WorldBounds().y, 0);
    EXPECT_EQ(Child("InfoPanel")->GetComponent<Common::Managers::MoveIfBannerEnabled>(), nullptr);
    Tap();
    test.Frames(2);
    EXPECT_EQ(calls.back(), "1change");
    test.Frames(1);
    EXPECT_EQ(Root(), nullptr);
    EXPECT_FALSE(tutorial->running());
}

TEST_F(GenericTutorialTest, WithoutAutomaticChangesATapRunsOnlyItsCallbacksUntilOneMovesOn) {
    tutorial->autoChangeSteps = false;
    tutorial->blockInputBetweenSteps = true;
    Step first = StepOn(play);
    GenericTutorialStepHelper::AddElementButtonCallback(first, play);
    tutorial->tutorialSteps = {first, StepOn(header, Shape::RECT, 1)};
    tutorial->StartTutorial();
    test.Frame();
    Tap();
    test.Frames(60);
    EXPECT_EQ(tutorial->currentStep(), 0);
    // The tap also pressed the real button, and the step cannot be tapped again.
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(Child("Button")->GetComponent<Engine::Button>()->interactable());
    // Two changes asked quickly: only the second is carried out.
    tutorial->NextStep(1);
    test.Frames(30);
    tutorial->NextStep(1);
    test.Frames(40);
    EXPECT_EQ(tutorial->currentStep(), 0);
    test.Frames(30);
    EXPECT_EQ(tutorial->currentStep(), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "0change"), 1);
}

TEST_F(GenericTutorialTest, APausedGameWaitsWhileTheTutorialRunsInRealTime) {
    tutorial->pauseGameOnTutorial = true;
    tutorial->tutorialSteps = {StepOn(play)};
    tutorial->tutorialSteps[0].delayBefore = 0.5f;
    tutorial->StartTutorial();
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    test.Frames(32);
    EXPECT_EQ(calls.back(), "0spawn");
    Tap();
    test.Frames(2);
    EXPECT_EQ(Engine::Time::timeScale(), 1);
    EXPECT_FALSE(tutorial->running());
}

TEST_F(GenericTutorialTest, WholeScreenStepsShowNoArrowUnlessForced) {
    Step dark = StepOn(play, Shape::WHOLE_SCREEN_DARK);
    Step bright = StepOn(play, Shape::WHOLE_SCREEN_BRIGHT, 1);
    bright.forceShowArrow = true;
    tutorial->tutorialSteps = {dark, bright};
    tutorial->StartTutorial();
    test.Frame();
    EXPECT_EQ(Child("Arrow"), nullptr);
    tutorial->NextStep(0);
    test.Frames(3);
    EXPECT_NE(Child("Arrow"), nullptr);
    // The bright mask shows nothing, yet catches every tap.
    auto* mask = Root()->GetComponent<Engine::Image>();
    EXPECT_EQ(mask->sprite->texture()->pixels()[3], 0);
    EXPECT_TRUE(mask->raycastTarget);
}

TEST_F(GenericTutorialTest, ACustomShapeIsItsSpriteAndFourDarkStripsThatDeepenOnATapOutside) {
    // A 4 x 2 picture: dark everywhere but a clear middle.
    std::vector<uint8_t> pixels(4 * 2 * 4, 0);
    for (size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    pixels[(0 * 4 + 1) * 4] = pixels[(0 * 4 + 1) * 4 + 1] = pixels[(0 * 4 + 1) * 4 + 2] = 255;
    tutorial->customShapeSprite =
        std::make_shared<Engine::Sprite>("shape", std::make_shared<Engine::Texture2D>("shape", 4, 2, pixels));
    tutorial->darkColor = Engine::Color(0.1f, 0, 0, 0.5f);
    // One that starts itself when the component starts.
    auto* started = Engine::GameObject::Create("Started")->AddComponent<GenericTutorial>();
    started->customShapeSprite = tutorial->customShapeSprite;
    started->darkColor = tutorial->darkColor;
    started->tutorialSteps = {StepOn(header, Shape::CUSTOM)};
    started->allowInputThroughMask = true;
    test.Frames(2);
    ASSERT_TRUE(started->running());
    auto& mask = GenericTutorial::MaskOperator::Instance();
    EXPECT_FLOAT_EQ(Root()->GetComponent<Engine::Image>()->color.a, 0);
    // The sprite's dark pixels took the dark colour.
    const auto& recoloured = mask.maskImage(0)->GetComponent<Engine::Image>()->sprite->texture()->pixels();
    EXPECT_EQ(recoloured[0], 26);
    EXPECT_EQ(recoloured[3], 128);
    EXPECT_EQ(recoloured[4], 255);
    // The highlight: the target (260 x 78 pixels) fitted to the sprite's 1:2 and grown by 1.3.
    Engine::RectTransform* highlight = Engine::GetRectTransform(mask.maskImage(0));
    EXPECT_NEAR(highlight->sizeDelta().x, 338, 1);
    EXPECT_NEAR(highlight->sizeDelta().y, 169, 1);
    EXPECT_NEAR(highlight->WorldBounds().center().x, 640, 0.5f);
    // Through the mask: the highlight and the step's objects let taps through, the strips do not.
    EXPECT_FALSE(mask.maskImage(0)->GetComponent<Engine::Image>()->raycastTarget);
    EXPECT_FALSE(Child("Button")->GetComponent<Engine::Image>()->raycastTarget);
    EXPECT_TRUE(mask.maskImage(1)->GetComponent<Engine::Image>()->raycastTarget);
    mask.maskImage(2)->GetComponent<Engine::Button>()->onClick.Invoke();
    for (int i = 0; i < GenericTutorial::MaskOperator::SubMasks; ++i) {
        EXPECT_FLOAT_EQ(mask.maskImage(i)->GetComponent<Engine::Image>()->color.a, 1) << i;
    }
}

TEST_F(GenericTutorialTest, AStepMadeInCodeFindsItsElementWhenItBegins) {
    Engine::GameObject* late = nullptr;
    Step step = GenericTutorialStepHelper::GenerateNormalStep(nullptr);
    step.shape = Shape::RECT;
    GenericTutorialStepHelper::AddElementToClickOnSpawn(step, [&] { return late; });
    GenericTutorialStepHelper::AddStepToTutorial(step, *tutorial);
    GenericTutorialStepHelper::AddDelayStep(*tutorial, 0.5f);
    late = play;
    tutorial->StartTutorial();
    test.Frame();
    EXPECT_EQ(tutorial->tutorialSteps[0].element.Get(), play);
    Tap();
    EXPECT_EQ(presses, 1);
    // The delay step goes on by itself and ends the tutorial.
    test.Frames(3);
    EXPECT_EQ(tutorial->currentStep(), 1);
    EXPECT_FALSE(Child("InfoPanel")->activeSelf());
    test.Frames(35);
    EXPECT_FALSE(tutorial->running());
}

TEST_F(GenericTutorialTest, ThePanelOfATutorialWithASpeakerShowsItsPortraitAndName) {
    // A panel whose "Panel" holds a frame and a text, and a "Name" label.
    tutorial->infoPanelTemplate = std::make_shared<Engine::Prefab>("Speaker", [](Engine::GameObject* parent) {
        Engine::GameObject* root = BuildTutorialInfoPanelView(parent);
        Engine::GameObject* panel = root->transform().GetChild(0)->GetGameObject().GetName() == "Panel"
                                        ? &root->transform().GetChild(0)->GetGameObject()
                                        : nullptr;
        Engine::CreateUIObject("PortraitFrame", panel);
        Engine::GameObject* name = Engine::CreateUIObject("Name", root);
        name->AddComponent<Engine::Text>();
        name->AddComponent<Common::Managers::TranslateText>();
        return root;
    });
    auto* speaker = tutorial->gameObject()->AddComponent<SetUpInfoPanel>();
    speaker->portraitTemplate = std::make_shared<Engine::Prefab>(
        "Portrait", [](Engine::GameObject* parent) { return Engine::CreateUIObject("Portrait", parent); });
    speaker->defaultName = "Captain Gem";
    tutorial->tutorialSteps = {StepOn(play), StepOn(header, Shape::RECT, 1)};
    tutorial->StartTutorial();
    test.Frames(2);
    Engine::Transform& panel = Child("InfoPanel")->transform().GetChild(0)->GetGameObject().transform();
    ASSERT_EQ(panel.GetGameObject().GetName(), "Panel");
    EXPECT_EQ(panel.GetChild(1)->GetGameObject().GetName(), "Portrait");
    Engine::Transform& root = Child("InfoPanel")->transform();
    EXPECT_EQ(root.GetChild(root.childCount() - 1)->GetGameObject().GetComponent<Engine::Text>()->text, "Captain Gem");

    // Without a name the portrait's frame goes.
    speaker->showName = false;
    tutorial->NextStep(0);
    test.Frames(3);
    Engine::Transform& second = Child("InfoPanel")->transform().GetChild(0)->GetGameObject().transform();
    bool frameShown = true;
    for (int i = 0; i < second.childCount(); ++i) {
        if (second.GetChild(i)->GetGameObject().GetName() == "PortraitFrame") {
            frameShown = second.GetChild(i)->GetGameObject().activeSelf();
        }
    }
    EXPECT_FALSE(frameShown);
}

} // namespace GenericTutorialTests
