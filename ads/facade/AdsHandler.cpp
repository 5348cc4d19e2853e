/*
 * These static calls turn a screen's request for an ad into one call to the waterfall.
 * Interstitials and banners must first pass the model's requirements; the two rewarded calls skip
 * that gate, and a setting can turn one of them into an interstitial. Managers are looked up at
 * the moment of use, so a missing settings model refuses the gated ads, while a missing
 * StatsManager only leaves them unrecorded. An `adWasShown` of true means that the request was
 * handed to the waterfall.
 */
#include "ads/facade/AdsHandler.h"

#include "ads/gating/AllInOneAdRequirementsModule.h"
#include "ads/gating/CommonAdSettingsModule.h"
#include "ads/waterfall/AdWaterfall.h"
#include "core/model/AbstractModelManager.h"
#include "engine/log/Log.h"

#include <memory>
#include <utility>

namespace Common::Managers {

namespace {

const std::string bannerContext = "banner";

// Asking can have an effect: under play-time pacing a yes is already counted in the preference
// store, so ask once per real request.
AllInOneAdRequirementsModule::HasToShowAdOutput HasToShowAd(const std::string& contextName) {
    const AbstractModelManager* model = Manager::Get<AbstractModelManager>();
    if (!model || !model->allInOneAdRequirements) {
        return {false, "No ad requirements found: the settings model is not set up."};
    }
    return model->allInOneAdRequirements->HasToShowAd(contextName);
}

StatsManager* Stats() {
    return Manager::Get<StatsManager>();
}

void RecordAdShown(StatsManager::AdReason reason) {
    if (StatsManager* stats = Stats()) {
        stats->AdShown();
        stats->AdShownWithReason(reason);
    }
}

// A missing model or settings module counts as no, which keeps the request a rewarded ad.
bool ShowsInterstitialInsteadOfRewarded() {
    const AbstractModelManager* model = Manager::Get<AbstractModelManager>();
    return model && model->commonAdSettings && model->commonAdSettings->ShowInterstitialInsteadOfRewarded();
}

} // namespace

AdsHandler::ShowAdResult AdsHandler::TryToShowVideo(const std::string& contextName,
                                                    StatsManager::AdReason adReason, bool verbose) {
    const AllInOneAdRequirementsModule::HasToShowAdOutput answer = HasToShowAd(contextName);
    if (!answer.enabled) {
        if (verbose) {
            Engine::Log::Info("Show Video Fail. Reason: " + answer.disabledReason);
        }
        return {false};
    }
    Common::Waterfall::AdWaterfall::get().ShowInterstitialAd(contextName);
    // The record follows the request directly and does not wait for an outcome from the waterfall.
    RecordAdShown(adReason);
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

void AdsHandler::TryToShowRewardedVideo(Waterfall::OnShowRewardedAdCompleted onAdCompleted,
                                        StatsManager::AdReason adReason, std::function<void()> onFail,
                                        const std::string& tag) {
    // Everything is captured by value because the callback may run after this call has returned.
    // An empty completion is skipped, yet the records are still made; the failure path makes none
    // here.
    auto chained = [onAdCompleted = std::move(onAdCompleted), adReason](bool completed) {
        if (onAdCompleted) {
            onAdCompleted(completed);
        }
        RecordAdShown(adReason);
        if (StatsManager* stats = Stats()) {
            stats->RewardedAdShown();
        }
    };
    Common::Waterfall::AdWaterfall::get().ShowRewardedAd(tag, std::move(chained), std::move(onFail));
}

AdsHandler::ShowAdResult
AdsHandler::TryToShowRewardedVideo(Waterfall::OnShowRewardedAdCompleted onRewardedCompleted) {
    Common::Waterfall::AdWaterfall& waterfall = Common::Waterfall::AdWaterfall::get();
    if (ShowsInterstitialInsteadOfRewarded()) {
        waterfall.ShowInterstitialAd("Rewarded");
        if (StatsManager* stats = Stats()) {
            stats->AdShown();
        }
        return {true};
    }
    // The success and failure callbacks share one wrapper, since the caller's callback is moved
    // and exists only once. A completed ad gives AdShown and then callback(true); a failure enters
    // as false, so the caller hears it and nothing is counted.
    auto wrapper = std::make_shared<Waterfall::OnShowRewardedAdCompleted>(
        [onRewardedCompleted = std::move(onRewardedCompleted)](bool completed) {
            if (completed) {
                if (StatsManager* stats = Stats()) {
                    stats->AdShown();
                }
            }
            if (onRewardedCompleted) {
                onRewardedCompleted(completed);
            }
        });
    waterfall.ShowRewardedAd(
        "Rewarded", [wrapper](bool completed) { (*wrapper)(completed); }, [wrapper] { (*wrapper)(false); });
    return {true};
}

} // namespace Common::Managers
