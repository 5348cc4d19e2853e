#pragma once

#include "ui/tutorial/GenericTutorial.h"

#include <functional>
#include <string>

namespace Engine {
class GameObject;
}

// Ready-made steps and step callbacks for tutorials built in code. Callbacks are added to the
// step's list.
class GenericTutorialStepHelper {
public:
    using Step = GenericTutorial::TutorialStep;
    using ElementSource = std::function<Engine::GameObject*()>;
    using ElementCallback = std::function<void(Step& step, Engine::GameObject* element)>;

    // A step for the element with the custom shape and no delays.
    static Step GenerateNormalStep(Engine::GameObject* element);
    // A clear full-screen step that swallows every tap (returned, not added).
    static Step GenerateBlockInputStep(GenericTutorial& tutorial);
    // A dark full-screen step that moves on by itself after the delay (appended and returned).
    static Step& AddDelayStep(GenericTutorial& tutorial, float delay);
    static Step& AddTutorialStep(GenericTutorial& tutorial, Step step);
    static Step& AddStepToTutorial(Step step, GenericTutorial& tutorial);
    static void AddInfoPanel(Step& step, const std::string& key, const std::string& defaultText);
    // The step's info panel switched off as soon as it is spawned.
    static void RemoveInfoPanel(Step& step);
    // The tap on the tutorial's button also presses the first active button in the element's tree.
    static void AddElementButtonCallback(Step& step, Engine::GameObject* element);
    // The step's element found when the step begins (for elements made late).
    static void AddElementToStepOnSpawn(Step& step, ElementSource source, ElementCallback extra = {});
    static void AddElementToClickOnSpawn(Step& step, ElementSource source);
    static void ChangeToNextStepAfterDelay(GenericTutorial& tutorial, Step& step, float delay,
                                           GenericTutorial::CallbackType type);
    static void RestoreDefaultTutorialSettings(GenericTutorial& tutorial);
    static void RestoreDefaultTutorialSettingsOnInit(Step& step, GenericTutorial& tutorial);
};
