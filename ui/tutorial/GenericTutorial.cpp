/*
 * Runs the tutorial's steps one after another, with routines for the waits between them.
 * StartTutorial builds the mask and enters step 0. SetTutorialStep runs the init callbacks and
 * starts SpawnAfter, which puts the step on screen. A tap, or a direct call of NextStep, starts
 * ChangeAfter, which enters the next step or ends the tutorial. These methods share currentStep_
 * as the index into tutorialSteps, while the overlay lives in the MaskOperator instance that
 * EndTutorial disposes of.
 */
#include "ui/tutorial/GenericTutorial.h"

#include "core/managers/Manager.h"
#include "core/states/CanvasManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/tutorial/GenericTutorialDefaultPanelHandler.h"
#include "ui/tutorial/GenericTutorialMaskOperator.h"
#include "utilities/time/TimeScaleHelper.h"

#include <algorithm>
#include <vector>

void GenericTutorial::TutorialCallback::DoIt(TutorialStep* step) const {
    for (const auto& button : buttonsToActivate) {
        // The references may outlive their buttons, so a destroyed button is passed over and the
        // rest still run.
        if (Engine::Button* pressed = button.Get()) {
            pressed->onClick.Invoke();
        }
    }
    if (eventsToActivate) {
        eventsToActivate->Invoke();
    }
    if (action) {
        action();
    }
    if (stepAction && step) {
        stepAction(*step);
    }
}

Engine::Canvas* GenericTutorial::MainCanvas() {
    if (auto* canvases = Common::Managers::Manager::Get<Common::Managers::CanvasManager>()) {
        return canvases->canvas();
    }
    return Engine::FindObjectOfType<Engine::Canvas>();
}

Engine::Camera* GenericTutorial::cam() {
    // Looked up again whenever the reference is empty, for instance after the cached camera has
    // been destroyed.
    if (!_cam) {
        _cam = Engine::Camera::main();
    }
    return _cam.Get();
}

void GenericTutorial::Start() {
    // Must come before the switch, because ON_START can begin the tutorial at once and its masks
    // use the recoloured sprite.
    PrepareCustomShape();
    switch (startMethod) {
    case TutorialStartMethod::ON_BUTTON:
        if (Engine::Button* button = triggeringButton.Get()) {
            // The listener holds a reference it checks on each click, so a click after this
            // component is gone does nothing.
            Engine::Ref<GenericTutorial> self = this;
            button->onClick.AddListener([self] {
                if (GenericTutorial* tutorial = self.Get()) {
                    tutorial->StartTutorial();
                }
            });
        }
        break;
    case TutorialStartMethod::ON_START:
        StartTutorial();
        break;
    case TutorialStartMethod::CALLBACK:
        break;
    }
}

void GenericTutorial::PrepareCustomShape() {
    if (!customShapeSprite || !customShapeSprite->texture()) {
        return;
    }
    // The sprite's dark pixels take the tutorial's dark colour.
    const Engine::Texture2D& texture = *customShapeSprite->texture();
    // Works on a copy, because the asset's texture is read-only here and may be shared with other
    // users.
    std::vector<uint8_t> pixels = texture.pixels();
    // Adding 0.5 before the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    const uint8_t threshold = 51; // 0.2 of full intensity
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        // All three channels must be below 51: (50, 50, 50) is recoloured, (51, 0, 0) is kept.
        // Alpha is not tested, so a clear hole stays clear only if one of its colour channels is
        // 51 or more.
        if (pixels[i] < threshold && pixels[i + 1] < threshold && pixels[i + 2] < threshold) {
            pixels[i] = byte(darkColor.r);
            pixels[i + 1] = byte(darkColor.g);
            pixels[i + 2] = byte(darkColor.b);
            pixels[i + 3] = byte(darkColor.a);
        }
    }
    auto recoloured = std::make_shared<Engine::Texture2D>(texture.GetName(), texture.width(), texture.height(),
                                                          std::move(pixels));
    auto sprite = std::make_shared<Engine::Sprite>(customShapeSprite->GetName(), std::move(recoloured));
    // The new sprite takes over only the name and pivot of the old one besides the recoloured
    // pixels.
    sprite->pivot = customShapeSprite->pivot;
    customShapeSprite = std::move(sprite);
}

void GenericTutorial::StartTutorial() {
    if (tutorialSteps.empty()) {
        Engine::Log::Warning("Tutorial " + GetGameObject().GetName() + " has no step to show");
        return;
    }
    if (pauseGameOnTutorial) {
        Common::Utils::TimeScaleHelper::SetValue(0);
    }
    // Drops any wait left from an earlier run, which would otherwise move the new run's index.
    StopAllRoutines();
    MaskOperator& mask = MaskOperator::Instance();
    // The root comes first: InstantiateMasks hangs its objects under it and does nothing without
    // it.
    mask.InstantiateRootMask();
    mask.InstantiateMasks();
    running_ = true;
    currentStep_ = 0;
    SetTutorialStep();
}

void GenericTutorial::SetTutorialStep() {
    // Init callbacks run before delayBefore is read below, so a stepAction can still fill in the
    // step, its delay included.
    RunCallback(tutorialSteps[static_cast<size_t>(currentStep_)], CallbackType::ON_STEP_INIT);
    StopAllRoutines();
    StartRoutine(SpawnAfter(tutorialSteps[static_cast<size_t>(currentStep_)].delayBefore));
}

Engine::Routine GenericTutorial::SpawnAfter(float delay) {
    if (delay > 0) {
        co_await Engine::WaitForSecondsRealtime(delay);
    } else {
        // Even without a delay the step appears a frame later, so layout changes made by the init
        // callbacks have a frame to take effect.
        co_await Engine::NextFrame();
    }
    // The last chance for callbacks to set the element, shape or texts before they are read for
    // display.
    RunCallback(tutorialSteps[static_cast<size_t>(currentStep_)], CallbackType::ON_STEP_SPAWN);
    SpawnTutorialStepElements(tutorialSteps[static_cast<size_t>(currentStep_)]);
    // Follows the spawning because SetMasks turns raycast targets back on for each step.
    if (allowInputThroughMask) {
        MaskOperator::Instance().EnableInputThroughMask(false);
    }
}

void GenericTutorial::SpawnTutorialStepElements(const TutorialStep& step) {
    MaskOperator& mask = MaskOperator::Instance();
    // Removes what the previous step put under the root before this step adds its own objects.
    mask.ClearMask();
    Engine::Rect rect;
    if (Engine::GameObject* element = step.element.Get()) {
        // Without an element the rectangle keeps its default value and the step is still shown, so
        // a whole-screen step can do without a target.
        rect = CalculateTargetRect(*element);
    } else {
        Engine::Log::Warning("Tutorial step " + std::to_string(currentStep_) + " has no element to show");
    }
    mask.SetMasks(rect, step.shape, darkColor, customShapeSprite);
    InstantiateButtonOnMask(rect);
    if (!infoPanelTemplate && useDefaultInfoPanel) {
        if (auto* handler = Common::Gameplay::GenericTutorialDefaultPanelHandler::get()) {
            // The answer is kept in infoPanelTemplate, so later steps use it without asking again.
            infoPanelTemplate = handler->GetDefaultPanel();
        }
    }
    if (infoPanelTemplate) {
        SpawnInfoPanel(step, rect);
    }
    // Whole-screen shapes single out no element, so they get an arrow only when forceShowArrow is
    // set.
    if (step.forceShowArrow ||
        (step.shape != Shape::WHOLE_SCREEN_DARK && step.shape != Shape::WHOLE_SCREEN_BRIGHT)) {
        SpawnArrow(rect);
    }
}

void GenericTutorial::OnTutorialButtonClicked() {
    if (!running_) {
        return;
    }
    RunCallback(tutorialSteps[static_cast<size_t>(currentStep_)], CallbackType::ON_ELEMENT_CLICK);
    if (autoChangeSteps) {
        // delayAfter is read after the click callbacks, which may have changed it. With
        // autoChangeSteps off, a callback or other code has to call NextStep.
        NextStep(tutorialSteps[static_cast<size_t>(currentStep_)].delayAfter);
    }
    // Keeps further taps from restarting the wait through NextStep.
    if (blockInputBetweenSteps) {
        MaskOperator::Instance().EnableInput(false);
    }
    if (allowInputThroughMask) {
        MaskOperator::Instance().EnableInputThroughMask(false);
    }
}

void GenericTutorial::NextStep(float delay) {
    StopAllRoutines();
    StartRoutine(ChangeAfter(delay));
}

Engine::Routine GenericTutorial::ChangeAfter(float delay) {
    co_await Engine::WaitForSecondsRealtime(delay);
    // Runs before the increment, so the callbacks belong to the step being left.
    RunCallback(tutorialSteps[static_cast<size_t>(currentStep_)], CallbackType::ON_STEP_CHANGE);
    ++currentStep_;
    // With three steps, leaving index 2 makes it 3, which is not below 3, and the tutorial ends.
    // Both branches stop all routines, this one included, so no work may follow them here.
    if (static_cast<size_t>(currentStep_) < tutorialSteps.size()) {
        SetTutorialStep();
    } else {
        EndTutorial();
    }
}

void GenericTutorial::EndTutorial() {
    StopAllRoutines();
    if (pauseGameOnTutorial) {
        Common::Utils::TimeScaleHelper::SetValue(1);
    }
    // From here OnTutorialButtonClicked returns early, which matters because currentStep_ may now
    // lie past the last step.
    running_ = false;
    MaskOperator::Instance().Dispose();
}

void GenericTutorial::RunCallback(TutorialStep& step, CallbackType type) {
    // Matching callbacks are copied first, since a callback may change step.tutorialCallbacks and
    // so invalidate an iterator over it.
    std::vector<TutorialCallback> matching;
    for (const TutorialCallback& callback : step.tutorialCallbacks) {
        if (callback.type == type) {
            matching.push_back(callback);
        }
    }
    for (const TutorialCallback& callback : matching) {
        callback.DoIt(&step);
    }
}
