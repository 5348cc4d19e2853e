/*
 * Connects the two icon controllers with the game's settings, statistics and screens. Init gives
 * them the player and server data, and DownloadContainerImages starts the request that later gives
 * them the container addresses. The show methods stop if ads were bought off, then pass settings,
 * header text and callbacks to a controller. Those given a state also record its type in
 * currentlyShowingAtType, which Update compares with the current state to decide when the icons
 * must go. Either controller may be absent, so each use looks it up and checks it.
 */
#include "ads/crosspromo/CrosspromoManager.h"

#include "ads/crosspromo/CrosspromoController.h"
#include "ads/crosspromo/CrosspromoSetupModule.h"
#include "ads/crosspromo/MultiCrosspromoController.h"
#include "ads/gating/CommonAdSettingsModule.h"
#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/PlayerId.h"
#include "core/model/AbstractModelManager.h"
#include "core/states/State.h"
#include "core/states/StateMachineManager.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PreferenceStore.h"
#include "services/stats/StatsManager.h"
#include "services/translations/TranslationsManager.h"
#include "utilities/json/JSONHelper.h"

#include <exception>

namespace Common::Managers {
namespace {

// The address a container-image request answers: a JSON string; empty for a failed request or a
// reply that is not one.
std::string AddressOf(const Engine::WebRequest& request) {
    if (request.result() != Engine::WebRequest::Result::Success || request.text().empty()) {
        return {};
    }
    // Deserialize throws on a reply that is not a JSON string; that is treated like a failed
    // request, so callers test only for the empty text.
    try {
        return Common::Utils::JSONHelper::Deserialize<std::string>(request.text());
    } catch (const std::exception&) {
        return {};
    }
}

// Null both when there is no model and when the model has no crosspromo settings. The pointer is
// borrowed from the model.
CrosspromoSetupModule* SetupModule() {
    const AbstractModelManager* model = Manager::Get<AbstractModelManager>();
    return model ? model->crosspromoSettings : nullptr;
}

} // namespace

// The function given to addresses_ performs one attempt and must report its end through finished.
// Capturing this is sound because addresses_ is a member and goes away with the manager.
CrosspromoManager::CrosspromoManager()
    : addresses_([this](BackedOffDownload::Finished finished) {
          CrosspromoSetupModule* setup = SetupModule();
          if (!setup) {
              Engine::Log::Warning("Crosspromo: no settings model, the container pictures are not asked for");
              // Ends the attempt without asking again, unlike the failure in DownloadAddresses;
              // the next request comes from another DownloadContainerImages call.
              finished(false);
              return;
          }
          // An empty background name gives an empty request, which DownloadAddresses takes to mean
          // that no background is wanted.
          StartRoutine(DownloadAddresses(setup->GetTextureUrl(),
                                         setup->GetBackgroundTextureName().empty() ? "" : setup->GetBackgroundTextureUrl(),
                                         std::move(finished)));
      }) {}

// Without a ConnectionInfoManager the game name and server address are set to empty texts. The
// container sprites are dropped so that pictures held from before are not used with the new data.
void CrosspromoManager::Init() {
    const ConnectionInfoManager* connection = Manager::Get<ConnectionInfoManager>();
    const std::string gameName = connection ? connection->gameName : "";
    const std::string url = connection ? connection->crosspromoUrl() : "";
    const std::string player = Common::Utils::PlayerId::GetId();
    if (CrosspromoController* single = CrosspromoController::get()) {
        single->playerId = player;
        single->gamename = gameName;
        single->crosspromoUrl = url;
        single->containerSprite.reset();
        single->backgroundSprite.reset();
    }
    if (MultiCrosspromoController* multi = MultiCrosspromoController::get()) {
        multi->playerId = player;
        multi->gamename = gameName;
        multi->crosspromoUrl = url;
        multi->containerSprite.reset();
        multi->backgroundSprite.reset();
    }
}

void CrosspromoManager::DownloadContainerImages() {
    addresses_.Ask();
}

// Both requests are taken by value, as the routine outlives the call that started it. Only the
// container address decides success: a background request that fails leaves its address empty and
// the attempt still ends with finished(true).
Engine::Routine CrosspromoManager::DownloadAddresses(std::string containerRequest, std::string backgroundRequest,
                                                     BackedOffDownload::Finished finished) {
    Engine::WebRequestPtr container = Engine::WebRequest::Get(containerRequest);
    co_await container->SendWebRequest();
    const std::string containerAddress = AddressOf(*container);
    // No address yet: asked again after a pause that grows with each failure.
    if (containerAddress.empty()) {
        Engine::Log::Warning("Crosspromo: the game server gave no container picture address (" +
                             Engine::OutsideText(container->error().empty() ? container->text() : container->error()) +
                             ")");
        // The running attempt is closed before the next one is asked for.
        finished(false);
        addresses_.Ask();
        co_return;
    }
    std::string backgroundAddress;
    if (!backgroundRequest.empty()) {
        Engine::WebRequestPtr background = Engine::WebRequest::Get(backgroundRequest);
        co_await background->SendWebRequest();
        backgroundAddress = AddressOf(*background);
    }
    // Looked up after the downloads, since a controller may have come or gone while they ran. The
    // background address goes in first, so code waiting for a container address finds the
    // background one already set.
    if (CrosspromoController* single = CrosspromoController::get()) {
        single->backgroundUrl = backgroundAddress;
        single->containerUrl = containerAddress;
    }
    if (MultiCrosspromoController* multi = MultiCrosspromoController::get()) {
        multi->backgroundUrl = backgroundAddress;
        multi->containerUrl = containerAddress;
    }
    finished(true);
}

// Answers false while the model or its modules context is missing, so icons may be shown then.
bool CrosspromoManager::removeAdsBought() const {
    const AbstractModelManager* model = Manager::Get<AbstractModelManager>();
    return model && model->modulesContext() && model->modulesContext()->isAdsFree;
}

// Each call that gets the translated text uses up one showing, so call it only for an icon about
// to be requested. The fallback for missing managers leaves the count alone.
std::string CrosspromoManager::GetHeaderText() {
    const AbstractModelManager* model = Manager::Get<AbstractModelManager>();
    const TranslationsManager* translations = Manager::Get<TranslationsManager>();
    if (!model || !translations || !model->commonAdSettings) {
        Engine::Log::Warning("Crosspromo config undefined manager. Using SEE OTHER GAMES text instead.");
        return DefaultHeaderText;
    }
    const int shown = Engine::PlayerPrefs::GetInt(HeaderCountKey, 0);
    // With a limit of 2, stored counts 0 and 1 give the text and become 1 and 2; the third call
    // reads 2 and gives the empty text. A limit of 0 gives none at all.
    if (shown >= model->commonAdSettings->GetCrosspromoHeadersCountLimit()) {
        return "";
    }
    Engine::PlayerPrefs::SetInt(HeaderCountKey, shown + 1);
    return translations->GetText("crosspromo.header", DefaultHeaderText);
}

CrosspromoShowCallback CrosspromoManager::ShownCallback() {
    // Captures nothing and finds the StatsManager when it runs, so the callback stays usable after
    // this manager is gone and does nothing if there are no statistics.
    return [] {
        if (StatsManager* stats = Manager::Get<StatsManager>()) {
            stats->CrosspromoShown();
        }
    };
}

CrosspromoClickCallback CrosspromoManager::ClickedCallback() {
    return [] {
        if (StatsManager* stats = Manager::Get<StatsManager>()) {
            stats->CrosspromoClicked();
        }
    };
}

// Keeps the address of the type object, not the state, so the state may be destroyed meanwhile. A
// null state clears the record, and Update then leaves the icons alone.
void CrosspromoManager::Remember(const States::State* state) {
    currentlyShowingAtType = state ? &Engine::Type::OfObject(*state) : nullptr;
}

namespace {

struct ShowSettings {
    bool xButton = false;
    int animatorIndex = 0;
};

// Without settings the icon gets no X button and animator index 0.
ShowSettings Settings() {
    const AbstractModelManager* model = Manager::Get<AbstractModelManager>();
    if (!model || !model->commonAdSettings) {
        return {};
    }
    return {model->commonAdSettings->IsCrosspromoXButtonEnabled(), model->commonAdSettings->GetCrosspromoAnimatorIndex()};
}

} // namespace

void CrosspromoManager::TryToShowIconAt(const States::State* state, Engine::RectTransform* pivotRectTransform) {
    if (removeAdsBought()) {
        return;
    }
    // Recorded before the controller is looked up, so the type is set even if no controller
    // exists.
    Remember(state);
    const ShowSettings settings = Settings();
    if (CrosspromoController* single = CrosspromoController::get()) {
        // GetHeaderText is called inside the controller check, so no showing is counted when there
        // is no controller.
        single->TryToShowIcon(pivotRectTransform, settings.xButton, GetHeaderText(), ShownCallback(),
                              ClickedCallback(), settings.animatorIndex);
    }
}

void CrosspromoManager::TryToShowIconAt(Engine::Canvas* canvas, const States::State* state,
                                        const Engine::Vector2& percentPos) {
    if (removeAdsBought()) {
        return;
    }
    Remember(state);
    const ShowSettings settings = Settings();
    if (CrosspromoController* single = CrosspromoController::get()) {
        single->TryToShowIcon(canvas, percentPos, settings.xButton, GetHeaderText(), ShownCallback(),
                              ClickedCallback(), settings.animatorIndex);
    }
}

// No state is given, so none is recorded and an earlier record stays in force. The animator index
// is fixed at 0 here; only the X button comes from the settings.
void CrosspromoManager::TryToShowIconAt(Engine::Canvas* canvas, const Engine::Vector2& percentPos) {
    if (removeAdsBought()) {
        return;
    }
    const ShowSettings settings = Settings();
    if (CrosspromoController* single = CrosspromoController::get()) {
        single->TryToShowIcon(canvas, percentPos, settings.xButton, GetHeaderText(), ShownCallback(),
                              ClickedCallback(), 0);
    }
}

void CrosspromoManager::TryToShowIconsAt(const States::State* state,
                                         const std::vector<Engine::RectTransform*>& pivotRectTransforms,
                                         const std::vector<std::string>& tags, int amount) {
    if (removeAdsBought()) {
        return;
    }
    Remember(state);
    const ShowSettings settings = Settings();
    if (MultiCrosspromoController* multi = MultiCrosspromoController::get()) {
        // One header text is fetched for the whole group, so asking for 3 icons raises the stored
        // count by 1, not 3.
        multi->TryToShowIcons(pivotRectTransforms, settings.xButton, tags, amount, GetHeaderText(), ShownCallback(),
                              ClickedCallback(), -1);
    }
}

// Clearing the type makes later Update calls return early until a show method records a screen
// again.
void CrosspromoManager::DisposeRunningInstance() {
    currentlyShowingAtType = nullptr;
    if (CrosspromoController* single = CrosspromoController::get()) {
        single->DisposeRunningInstance();
    }
    if (MultiCrosspromoController* multi = MultiCrosspromoController::get()) {
        multi->DisposeRunningInstances();
    }
}

void CrosspromoManager::Update() {
    // Comes before the early return so that address downloads keep advancing while no icon is
    // shown.
    addresses_.Update();
    if (!currentlyShowingAtType) {
        return;
    }
    const StateMachineManager* machine = Manager::Get<StateMachineManager>();
    const States::State* top = machine ? machine->currentState() : nullptr;
    // Types are compared by address, so moving to another state of the same type keeps the icons.
    // With no current state nothing is removed either.
    if (top && &Engine::Type::OfObject(*top) != currentlyShowingAtType) {
        DisposeRunningInstance();
    }
}

} // namespace Common::Managers
