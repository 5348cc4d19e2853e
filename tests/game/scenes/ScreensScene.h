#pragma once

#include "ads/networks/IronSourceManager.h"
#include "ads/networks/LocalAdMediationService.h"
#include "ads/networks/TapjoyManager.h"
#include "core/managers/Manager.h"
#include "core/screens/LoadingState.h"
#include "core/states/CanvasManager.h"
#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "game/GameScreenServices.h"
#include "game/ModelManager.h"
#include "game/scenes/ViewTemplates.h"
#include "services/policy/PolicyPopupState.h"
#include "tests/core/support/ManagersScene.h"
#include "ui/menu/MenuState.h"

#include <memory>
#include <vector>

namespace ScreensTesting {

// A service that records the consent values it is told.
class ConsentRecorder : public Common::Managers::Manager {
public:
    std::vector<bool> consents;
    void OnConsentSpecified(bool consentAquired) override { consents.push_back(consentAquired); }

protected:
    void Init() override {}
};
class FirstRecorder : public ConsentRecorder {};
class SecondRecorder : public ConsentRecorder {};

// An ad mediation service whose interstitial is ready when the test says so.
class ScriptedMediation : public Common::Managers::LocalAdMediationService {
public:
    explicit ScriptedMediation(const bool& ready) : ready(ready) {}
    bool IsInterstitialReady() const override { return ready; }

private:
    const bool& ready;
};

// The main scene's screens on the game's services (and its screen services): the loading screen (the starting
// state), the consent popup and the menu under the state machine, the canvas service, the offerwall and
// ad-mediation managers, the game's model manager and two consent recorders.
struct ScreensScene {
    ScreensScene() {
        Game::RegisterViewTemplates();
        Game::GameScreenServices::Install();
        CoreTesting::LoadManagers([this](Engine::GameObject* root) {
            using namespace Common::Managers;
            first = CoreTesting::AddManager<FirstRecorder>(root);
            machine = CoreTesting::AddManager<StateMachineManager>(root);
            loading = CoreTesting::AddManager<::States::LoadingState>(machine->gameObject());
            popup = CoreTesting::AddManager<::States::PolicyPopupState>(machine->gameObject());
            menu = CoreTesting::AddManager<MainMenu::MenuState>(machine->gameObject());
            loading->mainMenuState = &Engine::Type::Of<MainMenu::MenuState>();
            machine->startingState = loading;
            CoreTesting::AddManager<CanvasManager>(root);
            CoreTesting::AddManager<TapjoyManager>(root);
            CoreTesting::AddManager<IronSourceManager>(root)->SetMediationService(
                std::make_unique<ScriptedMediation>(interstitialReady));
            model = CoreTesting::AddManager<Gameplay::ModelManager>(root);
            second = CoreTesting::AddManager<SecondRecorder>(root);
        });
    }

    bool interstitialReady = false;
    ConsentRecorder* first = nullptr;
    ConsentRecorder* second = nullptr;
    Common::Managers::StateMachineManager* machine = nullptr;
    States::LoadingState* loading = nullptr;
    States::PolicyPopupState* popup = nullptr;
    MainMenu::MenuState* menu = nullptr;
    Gameplay::ModelManager* model = nullptr;
};

} // namespace ScreensTesting
