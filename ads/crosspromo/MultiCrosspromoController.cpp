/*
 * Keeps a row of icon places and fills them with campaigns from batch downloads. TryToShowIcons
 * builds the places and asks for a batch; download_ decides when StartDownload runs, and each
 * finished campaign comes back through OnDefinitionDownloaded to the first free place. A tap or an
 * expired icon leads to ReloadRunningInstance, which asks for a new batch. The update loop drives
 * both the download timing and the check for expired icons, so neither advances without it.
 */
#include "ads/crosspromo/MultiCrosspromoController.h"

#include "ads/crosspromo/MultiCrosspromoConnectionClick.h"
#include "ads/crosspromo/MultiCrosspromoConnectionDownload.h"
#include "ads/crosspromo/MultiCrosspromoConnectionShow.h"
#include "ads/crosspromo/MultiCrosspromoDefinition.h"
#include "ads/crosspromo/RunningCrosspromoInstance.h"
#include "ads/crosspromo/icons/UIUtils.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <charconv>

namespace Common::Managers {
namespace {

// The whole text must be a number that fits 64 bits: "42" gives 42, while an empty text, "42a", "
// 42" or an overflowing value gives none.
std::optional<int64_t> BannerNumber(const std::string& text) {
    int64_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return number;
}

} // namespace

MultiCrosspromoController::MultiCrosspromoController()
    : download_([this](BackedOffDownload::Finished finished) { StartDownload(std::move(finished)); }) {}

MultiCrosspromoController::~MultiCrosspromoController() = default;

void MultiCrosspromoController::Init() {
    definitions.clear();
}

bool MultiCrosspromoController::definitionsDownloaded() const {
    // An empty list counts as not downloaded; none_of alone would answer true for it.
    return !definitions.empty() &&
           std::none_of(definitions.begin(), definitions.end(), [](const auto& definition) { return !definition; });
}

bool MultiCrosspromoController::InstancesWaitingToBeReloaded() const {
    return std::all_of(runningInstances.begin(), runningInstances.end(),
                       [](const auto& instance) { return instance && instance->started; });
}

void MultiCrosspromoController::TryToShowIcons(const std::vector<Engine::RectTransform*>& pivotRectTransforms,
                                               bool xButtonEnabled, const std::vector<std::string>& wantedTags,
                                               int amount, const std::string& headerText,
                                               CrosspromoShowCallback additionalOnShowCallback,
                                               CrosspromoClickCallback additionalOnClickCallback, int animatorIndex) {
    // Never more icons than pivots and never below zero: three pivots with amount 5 give 3, and
    // amount -1 gives 0. This and the tags are set before DisposeRunningInstances, because that
    // call already asks the server with them.
    crosspromoAmount = std::max(0, std::min(static_cast<int>(pivotRectTransforms.size()), amount));
    tags = wantedTags;
    DisposeRunningInstances();
    for (int i = 0; i < crosspromoAmount; ++i) {
        Engine::RectTransform* pivot = pivotRectTransforms[static_cast<size_t>(i)];
        // The places built for earlier pivots stay in runningInstances.
        if (!pivot) {
            Engine::Log::Warning("Tried to show crosspromo on null pivot transform!");
            return;
        }
        if (playerId.empty() || gamename.empty()) {
            Engine::Log::Warning("Cannot show crosspromo before setting up Crosspromo Controller!");
        }
        RunningCrosspromoInstanceConfig config;
        config.canvas = pivot->gameObject()->GetComponentInParent<Engine::Canvas>();
        config.percentPosOnScreen = UIUtils::GetPercentPosOnScreen(*pivot);
        config.xButtonEnabled = xButtonEnabled;
        config.headerText = headerText;
        config.showCallback = additionalOnShowCallback;
        // The tap is reported first, then the caller's own callback runs, if there is one.
        config.clickCallback = [this, onClick = additionalOnClickCallback] {
            CrosspromoClicked();
            if (onClick) {
                onClick();
            }
        };
        config.animatorIndex = animatorIndex;
        configs.push_back(config);
        auto instance = std::make_shared<RunningCrosspromoInstance>(config);
        // CrosspromoClicked sends clickedBannerId, so this has to run before the click callback
        // for the report to name the tapped icon.
        instance->onClickedByOwner = [this](RunningCrosspromoInstance& clicked) { clickedBannerId = clicked.bannerId; };
        instance->reloadByOwner = [this](RunningCrosspromoInstance& clicked) { ReloadRunningInstance(clicked); };
        runningInstances.push_back(std::move(instance));
    }
    if (definitionsDownloaded()) {
        for (const auto& definition : std::vector(definitions)) {
            AddRunningInstance(definition);
        }
    } else {
        definitions.clear();
        AskServerForDefinitions();
    }
}

// Drops places, configs and campaigns together, then asks for a new batch with the current tags
// and crosspromoAmount.
void MultiCrosspromoController::DisposeRunningInstances() {
    for (const auto& instance : runningInstances) {
        instance->Dispose();
    }
    runningInstances.clear();
    configs.clear();
    definitions.clear();
    AskServerForDefinitions();
}

void MultiCrosspromoController::AskServerForDefinitions() {
    // An ask while a download runs is dropped; one during a pause after failures goes out when
    // the pause ends. Without icon places there is nothing to ask for.
    if (download_.InFlight() || crosspromoAmount <= 0) {
        return;
    }
    download_.Ask();
}

void MultiCrosspromoController::StartDownload(BackedOffDownload::Finished finished) {
    connectionDownload = std::make_shared<MultiCrosspromoConnectionDownload>(gamename, crosspromoUrl, playerId,
                                                                             containerFilePath, backgroundFilePath);
    // Set before Download, so download_ learns the outcome however soon the routine ends.
    connectionDownload->finished = std::move(finished);
    // The controller serves both as the owner of the routine and as the source of the container
    // addresses. The tags and the amount are copied, so later changes affect only the next batch.
    connectionDownload->Download(*this, *this, tags, crosspromoAmount,
                                 [this](std::shared_ptr<MultiCrosspromoDefinition> definition) {
                                     OnDefinitionDownloaded(std::move(definition));
                                 });
}

void MultiCrosspromoController::OnDefinitionDownloaded(std::shared_ptr<MultiCrosspromoDefinition> definition) {
    definitions.push_back(definition);
    // A campaign that brings no picture leaves the one already held in place, and
    // HasContainerSprite keeps answering true.
    if (definition->containerSprite) {
        containerSprite = definition->containerSprite;
    }
    if (definition->backgroundSprite) {
        backgroundSprite = definition->backgroundSprite;
    }
    AddRunningInstance(std::move(definition));
}

void MultiCrosspromoController::AddRunningInstance(std::shared_ptr<MultiCrosspromoDefinition> definition) {
    auto free = std::find_if(runningInstances.begin(), runningInstances.end(),
                             [](const auto& instance) { return instance->isAvaliable; });
    // With every place taken, the campaign is not shown or reported; one that came from a download
    // still stays in definitions.
    if (free == runningInstances.end()) {
        return;
    }
    RunningCrosspromoInstance& instance = **free;
    const std::optional<int64_t> banner = BannerNumber(definition->bannerId);
    // Set before the start, so a tap on the new icon reads this campaign's number and not that of
    // the previous one.
    instance.bannerId = banner.value_or(0);
    instance.StartWithDefinition(definition);
    // A campaign without a banner number is shown, but the server cannot be told which it was.
    if (!banner) {
        Engine::Log::Warning("Crosspromo: the campaign " + Engine::OutsideText(definition->campaignId) +
                             " has no banner number (" + Engine::OutsideText(definition->bannerId) +
                             "); its display is not reported");
        return;
    }
    // Replacing the pointer does not cut off an earlier report, since its routine holds its own
    // connection.
    connectionShow = std::make_shared<MultiCrosspromoConnectionShow>(gamename, crosspromoUrl, playerId);
    connectionShow->bannerId = *banner;
    connectionShow->Show(*this);
}

void MultiCrosspromoController::CrosspromoClicked() {
    // One click report at a time: a tap during a running report is not sent.
    if (connectionClick && connectionClick->running()) {
        return;
    }
    connectionClick = std::make_shared<MultiCrosspromoConnectionClick>(gamename, crosspromoUrl, playerId);
    connectionClick->Click(*this, clickedBannerId);
}

// Only this icon is disposed, but the new batch still asks for crosspromoAmount campaigns. With
// three places and one free, the first campaign takes it and the other two find none.
void MultiCrosspromoController::ReloadRunningInstance(RunningCrosspromoInstance& instance) {
    instance.Dispose();
    definitions.clear();
    AskServerForDefinitions();
}

void MultiCrosspromoController::Update() {
    download_.Update();
    // While any place still waits for a campaign to start, no icon is checked for reload here.
    if (!InstancesWaitingToBeReloaded()) {
        return;
    }
    // The loop walks a copy, so a change to runningInstances during a reload cannot invalidate it.
    for (const auto& instance : std::vector(runningInstances)) {
        if (instance->HasToBeReloaded()) {
            ReloadRunningInstance(*instance);
        }
    }
}

} // namespace Common::Managers
