/*
 * Assembles the general interface: the canvas, the colour, toast and orientation services, and the
 * screens below the state machine. Services and screens become child objects named after their
 * type, and their fields are filled once the component exists. The loading screen is made the
 * starting state and knows the menu by type, so the two can be added in either order. The
 * developer tools are partly deferred to a callback that the state machine holds for the end of
 * its start.
 */
#include "game/scenes/Screens.h"

#include "ads/watchads/WatchXAdsPopUpState.h"
#include "core/screens/LoadingState.h"
#include "core/startup/ScreenOrientationManager.h"
#include "core/states/CanvasManager.h"
#include "core/states/StateMachineManager.h"
#include "core/states/WaitingCover.h"
#include "devtools/developermode/DeveloperModeBehaviour.h"
#include "devtools/developermode/DeveloperWarning.h"
#include "devtools/profiling/ProfilerLabels.h"
#include "devtools/testssuite/TestsSuiteState.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "economy/offerpacks/OfferpackUniversalState.h"
#include "services/policy/PolicyPopupState.h"
#include "services/rankings/RankingRewardsState.h"
#include "ui/colors/ColorManager.h"
#include "ui/menu/ChangeNicknameState.h"
#include "ui/menu/MenuState.h"
#include "ui/popups/SupportState.h"
#include "ui/popups/UniversalPopupState.h"
#include "ui/popups/UniversalPopupTemplates.h"
#include "ui/toasts/ToastManager.h"
#include "ui/toasts/views/ToasterView.h"
#include "utilities/misc/Misc.h"

#include <exception>

namespace Game {

using Engine::GameObject;

namespace {

// The new component is returned so that callers can set its fields in the same statement; the
// parent decides whether it joins the managers or the screens.
template <class T> T* AddNamed(GameObject* parent) {
    return GameObject::Create(Engine::Type::Of<T>().Name(), parent)->template AddComponent<T>();
}

// The named colours of the interface from "UI/colors": name to "#RRGGBB" or "#RRGGBBAA".
std::vector<GameUI::ColorManager::NamedColor> NamedColors() {
    std::vector<GameUI::ColorManager::NamedColor> colors;
    const auto file = Engine::Resources::LoadJson("UI/colors");
    // A missing file and a wrong top-level type end the same way: one error and an empty list, so
    // the start goes on without named colours.
    if (!file || !file->is_object()) {
        Engine::Log::Error("The interface colours UI/colors are missing or not a JSON object");
        return colors;
    }
    for (const auto& [name, value] : file->items()) {
        // The try sits inside the loop so that one bad entry costs only itself. With "gold":
        // "#FFD700" and "bad": 5, the number cannot be read as a string and throws; gold is kept
        // and the error names bad.
        try {
            colors.push_back({name, Common::Utils::Misc::HexToColor(value.get<std::string>())});
        } catch (const std::exception&) {
            Engine::Log::Error("The interface colour " + name + " is not a colour: " + value.dump());
        }
    }
    return colors;
}

} // namespace

void AddCanvasManager(GameObject* managers) {
    auto* canvases = AddNamed<Common::Managers::CanvasManager>(managers);
    canvases->mainCanvas = Common::Managers::CanvasManager::CreateDefaultCanvas();
    // The cover is built on the main canvas's object, so the canvas has to be assigned first.
    canvases->background = Common::Managers::WaitingCover::Build(canvases->mainCanvas.Get()->gameObject());
}

void AddInterfaceServices(GameObject* managers) {
    AddNamed<GameUI::ColorManager>(managers)->namedColors = NamedColors();
    // This is the same path constant that RegisterViewTemplates ties to the toaster's builder.
    AddNamed<Common::GameUI::ToastManager>(managers)->mainToasterTemplate =
        Engine::Resources::Load<Engine::Prefab>(Common::GameUI::ToasterTemplatePath);
    AddNamed<Common::Managers::ScreenOrientationManager>(managers)->orientation =
        Common::Managers::ScreenOrientationManager::EOrientation::LANDSCAPE;
}

void AddScreens(Common::Managers::StateMachineManager& stateMachine) {
    GameObject* states = stateMachine.gameObject();
    auto* loading = AddNamed<States::LoadingState>(states);
    loading->mainMenuState = &Engine::Type::Of<MainMenu::MenuState>();
    // AddDirectMatch overrides this choice, so it must be called later than this function.
    stateMachine.startingState = loading;
    AddNamed<States::PolicyPopupState>(states);
    AddNamed<MainMenu::MenuState>(states);
    // The popup state can offer just the templates listed here; a new popup layout needs an entry
    // here as well as a registered builder.
    AddNamed<States::UniversalPopupState>(states)->availablePopups = {
        Engine::Resources::Load<Engine::Prefab>(States::GenericPopupTemplatePath),
        Engine::Resources::Load<Engine::Prefab>(States::GenericAdPopupTemplatePath)};
    AddNamed<Common::GameUI::SupportState>(states);
    AddNamed<MainMenu::ChangeNicknameState>(states);
    AddNamed<Rankings::RankingRewardsState>(states);
    AddNamed<Offers::OfferpackUniversalState>(states)->menuState = &Engine::Type::Of<MainMenu::MenuState>();
    AddNamed<States::WatchXAdsPopUpState>(states);
    AddDeveloperTools(stateMachine);
}

void AddDeveloperTools(Common::Managers::StateMachineManager& stateMachine) {
    stateMachine.AddDefaultState<Common::Utils::TestsSuite::TestsSuiteState>();
    // Assigned, not added: a handler set earlier on this state machine is replaced. The callback
    // captures nothing, so it does not depend on the lifetime of anything in this function.
    stateMachine.onInitialised = [] {
        Common::Behaviours::DeveloperModeBehaviour::get()->testsSuiteType =
            &Engine::Type::Of<Common::Utils::TestsSuite::TestsSuiteState>();
        // Called for its effect alone; the returned value is not used.
        Common::Behaviours::DeveloperWarning::get();
        // Developer mode shows the frame profiler's labels.
        Common::Behaviours::DeveloperModeBehaviour::get()->AddOnActivatedCallback(
            Common::Behaviours::DeveloperModeBehaviour::OnDeveloperModeActivated::FromFunction(
                &Common::Utils::ProfilerLabels::Show));
    };
}

} // namespace Game
