/*
 * Runs a single promotion icon from request to replacement. Show creates an instance, which starts
 * at once if a campaign is held and otherwise waits for a download; OnDefinitionDownloaded then
 * starts the waiting instance. A tap or an expired campaign swaps the instance for a fresh one
 * with the same configuration and asks for another campaign. The definition and the running
 * instance are the shared state: dropping an icon also drops its campaign, so the next icon
 * doesn't start with the old one.
 */
#include "ads/crosspromo/CrosspromoController.h"

#include "ads/crosspromo/CrosspromoConnectionClick.h"
#include "ads/crosspromo/CrosspromoConnectionDownload.h"
#include "ads/crosspromo/CrosspromoDefinition.h"
#include "ads/crosspromo/RunningCrosspromoInstance.h"
#include "ads/crosspromo/icons/UIUtils.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Common::Managers {

CrosspromoController::CrosspromoController()
    : download_([this](BackedOffDownload::Finished finished) { StartDownload(std::move(finished)); }) {}

CrosspromoController::~CrosspromoController() = default;

void CrosspromoController::Init() {
    definition.reset();
}

bool CrosspromoController::instanceWaitingToBeStarted() const {
    // An instance is either waiting to start or started, and without an instance both this test
    // and the next are false.
    return runningInstance && !runningInstance->started;
}

bool CrosspromoController::instanceWaitingToBeReloaded() const {
    return runningInstance && runningInstance->started;
}

void CrosspromoController::TryToShowIcon(Engine::RectTransform* pivotRectTransform, bool xButtonEnabled,
                                         const std::string& headerText, CrosspromoShowCallback additionalOnShowCallback,
                                         CrosspromoClickCallback additionalOnClickCallback, int animatorIndex) {
    if (!pivotRectTransform) {
        Engine::Log::Warning("Tried to show crosspromo on null pivot transform!");
        return;
    }
    // The pivot is reduced to its canvas and a relative position, so both overloads continue in
    // Show and the pivot isn't kept.
    Show(pivotRectTransform->gameObject()->GetComponentInParent<Engine::Canvas>(),
         UIUtils::GetPercentPosOnScreen(*pivotRectTransform), xButtonEnabled, headerText,
         std::move(additionalOnShowCallback), std::move(additionalOnClickCallback), animatorIndex);
}

void CrosspromoController::TryToShowIcon(Engine::Canvas* canvas, const Engine::Vector2& percentPosOnScreen,
                                         bool xButtonEnabled, const std::string& headerText,
                                         CrosspromoShowCallback additionalOnShowCallback,
                                         CrosspromoClickCallback additionalOnClickCallback, int animatorIndex) {
    Show(canvas, percentPosOnScreen, xButtonEnabled, headerText, std::move(additionalOnShowCallback),
         std::move(additionalOnClickCallback), animatorIndex);
}

void CrosspromoController::Show(Engine::Canvas* canvas, const Engine::Vector2& percentPosOnScreen,
                                bool xButtonEnabled, const std::string& headerText, CrosspromoShowCallback onShow,
                                CrosspromoClickCallback onClick, int animatorIndex) {
    if (playerId.empty() || gamename.empty()) {
        Engine::Log::Warning("Cannot show crosspromo before setting up Crosspromo Controller!");
    }
    // This must come before the new instance is made, or it would remove that one. It also clears
    // the held campaign, so a preloaded campaign is used here just when no icon was present.
    DisposeRunningInstance();
    RunningCrosspromoInstanceConfig config;
    config.canvas = canvas;
    config.percentPosOnScreen = percentPosOnScreen;
    config.xButtonEnabled = xButtonEnabled;
    config.headerText = headerText;
    config.showCallback = std::move(onShow);
    config.clickCallback = [this, onClick = std::move(onClick)] {
        CrosspromoClicked();
        if (onClick) {
            onClick();
        }
    };
    config.animatorIndex = animatorIndex;
    runningInstance = std::make_shared<RunningCrosspromoInstance>(std::move(config));
    if (definition) {
        runningInstance->StartWithDefinition(definition);
    } else {
        // If disposing the old icon has just started a download, this ask is dropped and the new
        // instance waits for that download.
        AskServerForDefinition();
    }
}

void CrosspromoController::DisposeRunningInstance() {
    if (!runningInstance) {
        return;
    }
    runningInstance->Dispose();
    definition.reset();
    runningInstance.reset();
    // Unlike ReloadRunningInstance, this leaves no instance behind, so the downloaded campaign is
    // held for the next Show.
    AskServerForDefinition();
}

void CrosspromoController::AskServerForDefinition() {
    // An ask while a download runs is dropped; one during a pause after failures goes out when
    // the pause ends.
    if (download_.InFlight()) {
        return;
    }
    download_.Ask();
}

void CrosspromoController::StartDownload(BackedOffDownload::Finished finished) {
    connectionDownload = std::make_shared<CrosspromoConnectionDownload>(gamename, crosspromoUrl, playerId,
                                                                        containerFilePath, backgroundFilePath);
    // Set before Download because the routine calls it at its end.
    connectionDownload->finished = std::move(finished);
    // The controller is passed twice: as the component that hosts the routine and as the source of
    // the container addresses.
    connectionDownload->Download(*this, *this, [this](std::shared_ptr<CrosspromoDefinition> downloaded) {
        OnDefinitionDownloaded(std::move(downloaded));
    });
}

void CrosspromoController::OnDefinitionDownloaded(std::shared_ptr<CrosspromoDefinition> downloaded) {
    definition = std::move(downloaded);
    // With no icon waiting, the campaign is just kept, and an icon that has already started isn't
    // disturbed.
    if (!instanceWaitingToBeStarted()) {
        return;
    }
    // A campaign without its own pictures leaves the earlier ones in place. They are set before
    // the instance starts because CrosspromoContainerSetter reads them from this controller in its
    // Start.
    if (definition->containerSprite) {
        containerSprite = definition->containerSprite;
    }
    if (definition->backgroundSprite) {
        backgroundSprite = definition->backgroundSprite;
    }
    runningInstance->StartWithDefinition(definition);
}

void CrosspromoController::CrosspromoClicked() {
    // A second tap while a report is still under way sends no new report, but the icon is still
    // replaced below.
    if (!connectionClick || !connectionClick->running()) {
        connectionClick = std::make_shared<CrosspromoConnectionClick>(gamename, crosspromoUrl, playerId);
        connectionClick->Click(*this);
    }
    ReloadRunningInstance();
}

void CrosspromoController::ReloadRunningInstance() {
    if (!runningInstance) {
        return;
    }
    runningInstance->Dispose();
    // The new instance is built from the old one's configuration before the pointer is reassigned,
    // so position, header and callbacks carry over. It stays unstarted until a campaign arrives.
    runningInstance = std::make_shared<RunningCrosspromoInstance>(runningInstance->config);
    definition.reset();
    AskServerForDefinition();
}

void CrosspromoController::Update() {
    // Drives the backoff, so an ask made during a pause can go out once the pause ends.
    download_.Update();
    // A waiting instance is left out because it has no campaign yet that could expire.
    if (instanceWaitingToBeReloaded() && runningInstance->HasToBeReloaded()) {
        ReloadRunningInstance();
    }
}

} // namespace Common::Managers
