#include "ads/facade/AdsHandler.h"

#include "ads/gating/AllInOneAdRequirementsModule.h"
#include "ads/waterfall/AdWaterfall.h"
#include "core/model/AbstractModelManager.h"
#include "engine/log/Log.h"

namespace Common::Managers {

namespace {

const std::string bannerContext = "banner";

AllInOneAdRequirementsModule::HasToShowAdOutput HasToShowAd(const std::string& contextName) {
    const AbstractModelManager* model = Manager::Get<AbstractModelManager>();
    if (!model || !model->allInOneAdRequirements) {
        return {false, "No ad requirements found: the settings model is not set up."};
    }
    return model->allInOneAdRequirements->HasToShowAd(contextName);
}

} // namespace

AdsHandler::ShowAdResult AdsHandler::TryToShowVideo(const std::string& contextName,
                                                    [[maybe_unused]] StatsManager::AdReason adReason,
                                                    bool verbose) {
    const AllInOneAdRequirementsModule::HasToShowAdOutput answer = HasToShowAd(contextName);
    if (!answer.enabled) {
        if (verbose) {
            Engine::Log::Info("Show Video Fail. Reason: " + answer.disabledReason);
        }
        return {false};
    }
    Common::Waterfall::AdWaterfall::get().ShowInterstitialAd(contextName);
    // The ad-shown statistics with `adReason` are recorded once the statistics service queues
    // records.
    return {true};
}

AdsHandler::ShowAdResult AdsHandler::TryToShowBanner(bool verbose) {
    const AllInOneAdRequirementsModule::HasToShowAdOutput answer = HasToShowAd(bannerContext);
    if (!answer.enabled) {
        if (verbose) {
            Engine::Log::Info("Show Banner Fail. Reason: " + answer.disabledReason);
        }
        return {false};
    }
    Common::Waterfall::AdWaterfall::get().ShowBanner(bannerContext);
    return {true};
}

void AdsHandler::HideBanner() {
    Common::Waterfall::AdWaterfall::get().HideBanner();
}

} // namespace Common::Managers
