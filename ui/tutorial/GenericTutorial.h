#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/UIEvent.h"
#include "services/translations/TranslateText.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Camera;
class Canvas;
class GameObject;
class Prefab;
class Sprite;
} // namespace Engine

// A step-by-step tutorial over the screen. Each step points at an element (a UI element, one on
// a canvas in the world, or a 3-D object), darkens everything else with a mask of its shape, lays
// an invisible button over the element, shows a translated hint in an info panel and an arrow at
// the element, and goes on when the element is tapped or a step callback says so. Steps run
// callbacks at four moments; the game can be paused while it runs. Every wait is in real time, so
// it works while the game is paused. Nothing is stored: a tutorial always starts at its first step.
class GenericTutorial : public Engine::Component {
public:
    enum class TutorialStartMethod { ON_START = 0, ON_BUTTON = 1, CALLBACK = 2 };
    // The mask of a step (GenericTutorialMaskGenerator).
    enum class Shape { CUSTOM = 0, CIRCLE = 1, RECT = 2, WHOLE_SCREEN_DARK = 3, WHOLE_SCREEN_BRIGHT = 4 };
    // Which side of the target sizes the tap button and the arrow's distance.
    enum class ArrowMode { MAX = 0, MIN = 1 };
    enum class CallbackType { ON_ELEMENT_CLICK = 0, ON_STEP_INIT = 1, ON_STEP_SPAWN = 2, ON_STEP_CHANGE = 3 };

    struct TutorialStep;
    struct TutorialCallback {
        CallbackType type = CallbackType::ON_ELEMENT_CLICK;
        std::vector<Engine::Ref<Engine::Button>> buttonsToActivate;
        std::shared_ptr<Engine::UIEvent<>> eventsToActivate;
        std::function<void()> action;
        // Called after `action` with the step the callback runs for (code-built steps that fill
        // themselves in, GenericTutorialStepHelper).
        std::function<void(TutorialStep& step)> stepAction;

        // Clicks each button (its click handlers), then fires the event, then calls the actions.
        void DoIt(TutorialStep* step = nullptr) const;
    };

    struct TutorialStep {
        Engine::Ref<Engine::GameObject> element;
        Shape shape = Shape::RECT;
        std::string infoKey;
        std::string infoDefaultText;
        float delayBefore = 0;
        float delayAfter = 0;
        std::vector<TutorialCallback> tutorialCallbacks;
        Common::Managers::TranslateText::OnVisitText translationVisitor;
        std::function<void(Engine::GameObject& panel)> configInfoPanelAfterSpawn;
        bool forceShowArrow = false;
    };

    class MaskOperator;

    static constexpr float RECT_MULTIPLIER = 1.3f;
    static constexpr float firstAlpha = 0.6f;

    Engine::Color darkColor{0, 0, 0, 0.7f};
    Engine::Ref<Engine::Button> triggeringButton;
    TutorialStartMethod startMethod = TutorialStartMethod::ON_START;
    bool pauseGameOnTutorial = false;
    bool autoChangeSteps = true;
    bool blockInputBetweenSteps = false;
    bool allowInputThroughMask = false;
    bool useDefaultInfoPanel = false;
    std::shared_ptr<Engine::Prefab> infoPanelTemplate;
    std::shared_ptr<Engine::Prefab> arrowTemplate;
    ArrowMode arrowMode = ArrowMode::MAX;
    Engine::Vector2 arrowOffset;
    // Its texture is the mask of CUSTOM steps: dark where it covers, clear in its holes.
    std::shared_ptr<Engine::Sprite> customShapeSprite;
    std::vector<TutorialStep> tutorialSteps;
    std::function<void(Engine::GameObject& panel)> defaultConfigInfoPaneAfterSpawn;
    Engine::Ref<Engine::Camera> _cam;

    // The canvas the overlay lies on: the canvas service's main canvas, else the first canvas found.
    static Engine::Canvas* MainCanvas();

    int currentStep() const { return currentStep_; }
    // The camera of 3-D targets: the one set, else the main camera (taken on first use).
    Engine::Camera* cam();
    bool running() const { return running_; }

    // From the first step: the mask made, the game paused when configured.
    void StartTutorial();
    // On to the next step after `delay` real seconds (a later call replaces a pending one).
    virtual void NextStep(float delay);
    // The tap on the tutorial's button over the element.
    void OnTutorialButtonClicked();
    // The overlay removed and the time scale restored.
    void EndTutorial();
    // The step's callbacks of one type, in list order (those added meanwhile wait for the next time).
    static void RunCallback(TutorialStep& step, CallbackType type);

    // The element's highlight rectangle in screen pixels (origin bottom-left).
    Engine::Rect CalculateTargetRect(Engine::GameObject& element);
    Engine::Rect CalculateUIElementRect(Engine::GameObject& element) const;
    Engine::Rect CalculateWorldUIElementRect(Engine::GameObject& element) const;
    Engine::Rect Calculate3DElementRect(Engine::GameObject& element);

    void InstantiateButtonOnMask(const Engine::Rect& rect);
    void SpawnArrow(const Engine::Rect& rect);
    virtual void SpawnInfoPanel(const TutorialStep& step, const Engine::Rect& rect);
    virtual void SpawnTutorialStepElements(const TutorialStep& step);

protected:
    void Start() override;

private:
    void SetTutorialStep();
    Engine::Routine SpawnAfter(float delay);
    Engine::Routine ChangeAfter(float delay);
    void PrepareCustomShape();

    int currentStep_ = 0;
    bool running_ = false;
};
