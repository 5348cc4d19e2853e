// Poses the generic tutorial over the main menu for its screenshot: the game started as `app`
// starts it (no game server: every request fails at once), the data-protection page accepted,
// then a tutorial step on the arena tab's play button with the default info panel and arrow. It
// then holds that frame, printing "posed", for the given wall seconds (default 10), so that a
// screen grabber can take it. Needs a display: run it under
// xvfb-run -a -s '-screen 0 1280x1024x24'. Usage: tutorialshot [SECONDS]
#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "services/policy/PolicyPopupState.h"
#include "services/policy/PolicyPopupStateConnector.h"
#include "tools/common/PosedGame.h"
#include "ui/menu/ArenaSubstate.h"
#include "ui/menu/ArenaSubstateConnector.h"
#include "ui/menu/MenuState.h"
#include "ui/tutorial/GenericTutorial.h"
#include "ui/tutorial/views/GenericTutorialViews.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Steps until the main menu is on top, accepting the data-protection page; nothing when it never
// came within two minutes of game time.
MainMenu::MenuState* UntilMenu(Tools::PosedGame& game) {
    while (Engine::Time::timeAsDouble() < 120) {
        game.Step();
        auto* machine = Engine::FindObjectOfType<Common::Managers::StateMachineManager>();
        if (!machine || !machine->currentState()) {
            continue;
        }
        if (machine->IsCurrentStateA<States::PolicyPopupState>()) {
            machine->GetStateInstance<States::PolicyPopupState>()->connector()->rightButton.Get()->onClick.Invoke();
        } else if (machine->IsCurrentStateA<MainMenu::MenuState>()) {
            return machine->GetStateInstance<MainMenu::MenuState>();
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    const double hold = argc > 1 ? std::atof(argv[1]) : 10;
    Tools::PosedGame pose("Tutorial", {});
    if (!pose.hasWindow()) {
        std::fprintf(stderr, "tutorialshot: no window with OpenGL 3.3 (run it under xvfb-run)\n");
        return 1;
    }
    MainMenu::MenuState* menu = UntilMenu(pose);
    auto* tab = menu ? dynamic_cast<MainMenu::ArenaSubstate*>(menu->CurrentSubState()) : nullptr;
    Engine::Button* play = tab ? tab->connector()->StartGameButton.Get() : nullptr;
    if (!play) {
        std::fprintf(stderr, "tutorialshot: the main menu's play button did not come\n");
        return 1;
    }
    pose.Run(2);
    auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<GenericTutorial>();
    tutorial->startMethod = GenericTutorial::TutorialStartMethod::CALLBACK;
    tutorial->infoPanelTemplate = Engine::Resources::Load<Engine::Prefab>(TutorialInfoPanelTemplatePath);
    tutorial->arrowTemplate = Engine::Resources::Load<Engine::Prefab>(TutorialArrowTemplatePath);
    // The arrow at the button's short side, close to it.
    tutorial->arrowMode = GenericTutorial::ArrowMode::MIN;
    GenericTutorial::TutorialStep step;
    step.element = play->gameObject();
    step.shape = GenericTutorial::Shape::RECT;
    step.infoKey = "tutorial.menu.play";
    step.infoDefaultText = "Tap PLAY to pick your weapon and find an opponent";
    tutorial->tutorialSteps.push_back(step);
    pose.Run(0.1);
    tutorial->StartTutorial();
    pose.Run(1);
    std::printf("posed\n");
    std::fflush(stdout);
    pose.Hold(hold);
    return 0;
}
