/*
 * Builds tutorial steps in code and hangs their behaviour on them as callbacks. Steps made by the
 * Generate functions are plain values that do nothing until AddTutorialStep moves them into the
 * tutorial's list, while AddDelayStep builds and appends in one go. Callbacks that steer the
 * tutorial hold it through a Ref and do nothing once it is gone. Settings changed by one step's
 * callbacks stay changed for later steps unless a callback sets them back.
 */
#include "ui/tutorial/GenericTutorialStepHelper.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace {

using Callback = GenericTutorial::TutorialCallback;
using Type = GenericTutorial::CallbackType;

// Fills only the type and the plain action. A callback that needs the running step sets stepAction
// instead, as AddElementToStepOnSpawn does.
Callback Make(Type type, std::function<void()> action) {
    Callback callback;
    callback.type = type;
    callback.action = std::move(action);
    return callback;
}

// Null while there is no main canvas. Full-screen steps call this when they are built, not when
// they run, so the canvas has to exist by then.
Engine::GameObject* CanvasObject() {
    Engine::Canvas* canvas = GenericTutorial::MainCanvas();
    return canvas ? canvas->gameObject() : nullptr;
}

// The tutorial, reached again when a callback runs (none once it is gone).
Engine::Ref<GenericTutorial> Hold(GenericTutorial& tutorial) {
    return Engine::Ref<GenericTutorial>(&tutorial);
}

} // namespace

GenericTutorialStepHelper::Step GenericTutorialStepHelper::GenerateNormalStep(Engine::GameObject* element) {
    Step step;
    step.element = element;
    step.shape = GenericTutorial::Shape::CUSTOM;
    step.delayBefore = 0;
    step.delayAfter = 0;
    return step;
}

// The three settings are written when the step begins, not here, so building the step early leaves
// the running tutorial alone. Nothing in this step puts them back; a later step can do so with
// RestoreDefaultTutorialSettingsOnInit.
GenericTutorialStepHelper::Step GenericTutorialStepHelper::GenerateBlockInputStep(GenericTutorial& tutorial) {
    Step step;
    step.element = CanvasObject();
    step.shape = GenericTutorial::Shape::WHOLE_SCREEN_BRIGHT;
    step.tutorialCallbacks.push_back(Make(Type::ON_STEP_INIT, [held = Hold(tutorial)] {
        if (GenericTutorial* t = held.Get()) {
            t->allowInputThroughMask = false;
            t->autoChangeSteps = false;
            t->blockInputBetweenSteps = true;
        }
    }));
    RemoveInfoPanel(step);
    return step;
}

// Automatic changing is switched off at spawn so that the NextStep(delay) call made there is what
// ends the step. The change callback then sets it to true whatever it was before, so a tutorial
// that wants it off must switch it off again after this step.
GenericTutorialStepHelper::Step& GenericTutorialStepHelper::AddDelayStep(GenericTutorial& tutorial, float delay) {
    Step step;
    step.element = CanvasObject();
    step.shape = GenericTutorial::Shape::WHOLE_SCREEN_DARK;
    step.tutorialCallbacks.push_back(Make(Type::ON_STEP_SPAWN, [held = Hold(tutorial), delay] {
        if (GenericTutorial* t = held.Get()) {
            t->autoChangeSteps = false;
            t->NextStep(delay);
        }
    }));
    step.tutorialCallbacks.push_back(Make(Type::ON_STEP_CHANGE, [held = Hold(tutorial)] {
        if (GenericTutorial* t = held.Get()) {
            t->autoChangeSteps = true;
        }
    }));
    RemoveInfoPanel(step);
    return AddTutorialStep(tutorial, std::move(step));
}

// The step is moved in and the reference is to the stored element, so further set-up must go
// through the returned reference, not through the caller's old variable.
GenericTutorialStepHelper::Step& GenericTutorialStepHelper::AddTutorialStep(GenericTutorial& tutorial, Step step) {
    tutorial.tutorialSteps.push_back(std::move(step));
    return tutorial.tutorialSteps.back();
}

GenericTutorialStepHelper::Step& GenericTutorialStepHelper::AddStepToTutorial(Step step, GenericTutorial& tutorial) {
    return AddTutorialStep(tutorial, std::move(step));
}

void GenericTutorialStepHelper::AddInfoPanel(Step& step, const std::string& key, const std::string& defaultText) {
    step.infoKey = key;
    step.infoDefaultText = defaultText;
}

// The panel is still created and filled, then hidden. This takes the step's single
// configInfoPanelAfterSpawn slot, so it replaces a function set earlier and is lost if one is set
// later.
void GenericTutorialStepHelper::RemoveInfoPanel(Step& step) {
    step.configInfoPanelAfterSpawn = [](Engine::GameObject& panel) { panel.SetActive(false); };
}

// The element is held by Ref, so a tap after it is destroyed, or with a null element, does
// nothing. The button is looked up at the tap, not here, so one added to the element later is
// still found.
void GenericTutorialStepHelper::AddElementButtonCallback(Step& step, Engine::GameObject* element) {
    Engine::Ref<Engine::GameObject> target = element;
    step.tutorialCallbacks.push_back(Make(Type::ON_ELEMENT_CLICK, [target] {
        if (Engine::GameObject* object = target.Get()) {
            if (auto* button = object->GetComponentInChildren<Engine::Button>()) {
                button->onClick.Invoke();
            }
        }
    }));
}

// The element is looked up in the step-init callback and written to the step passed in, not to the
// one captured at set-up. An empty source gives a null element, and `extra` still runs then, so it
// must accept null.
void GenericTutorialStepHelper::AddElementToStepOnSpawn(Step& step, ElementSource source, ElementCallback extra) {
    Callback callback;
    callback.type = Type::ON_STEP_INIT;
    // Run on the tutorial's own copy of the step.
    callback.stepAction = [source = std::move(source), extra = std::move(extra)](Step& owner) {
        Engine::GameObject* element = source ? source() : nullptr;
        owner.element = element;
        if (extra) {
            extra(owner, element);
        }
    };
    step.tutorialCallbacks.push_back(std::move(callback));
}

// The click callback can only be made once the element is known, so it is appended to the running
// step's own list from inside that step's init callback.
void GenericTutorialStepHelper::AddElementToClickOnSpawn(Step& step, ElementSource source) {
    AddElementToStepOnSpawn(step, std::move(source),
                            [](Step& owner, Engine::GameObject* element) { AddElementButtonCallback(owner, element); });
}

// The delay counts from the moment the chosen callback type fires. Automatic changing is left as
// it is.
void GenericTutorialStepHelper::ChangeToNextStepAfterDelay(GenericTutorial& tutorial, Step& step, float delay,
                                                           GenericTutorial::CallbackType type) {
    step.tutorialCallbacks.push_back(Make(type, [held = Hold(tutorial), delay] {
        if (GenericTutorial* t = held.Get()) {
            t->NextStep(delay);
        }
    }));
}

// These are the values that GenerateBlockInputStep turns round: blocking between steps off,
// automatic changing on.
void GenericTutorialStepHelper::RestoreDefaultTutorialSettings(GenericTutorial& tutorial) {
    tutorial.blockInputBetweenSteps = false;
    tutorial.allowInputThroughMask = false;
    tutorial.autoChangeSteps = true;
}

void GenericTutorialStepHelper::RestoreDefaultTutorialSettingsOnInit(Step& step, GenericTutorial& tutorial) {
    step.tutorialCallbacks.push_back(Make(Type::ON_STEP_INIT, [held = Hold(tutorial)] {
        if (GenericTutorial* t = held.Get()) {
            RestoreDefaultTutorialSettings(*t);
        }
    }));
}
