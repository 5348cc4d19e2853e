#pragma once

#include "ads/waterfall/AdWaterfallShowAdProcess.h"
#include "ads/waterfall/AdWaterfallStepList.h"
#include "ads/waterfall/AdWaterfallStepsListForType.h"
#include "ads/waterfall/AdWaterfallType.h"
#include "ads/waterfall/IAdWaterfallStep.h"
#include "engine/object/Component.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Common::Waterfall {

class AdWaterfallConfig;

// Decides, for every ad request, which ad-network steps are tried and in which order. Each kind
// of request holds weighted step lists; a request draws one list and tries its steps until one
// starts showing. The networks do not reliably report a shown ad, so a request counts as shown
// when no failure has come in for 5 s of real time after its last step started. Shown
// interstitials and rewarded ads are counted for the run; lists queued per number of watched
// ads take over their kind once the count reaches their threshold.
//
// One per run, created on first use on an object of its own that survives scene loads.
class AdWaterfall : public Engine::Component {
public:
    // A list that replaces its kind's lists once `adsWatched` shown ads have been counted.
    struct StepList {
        int adsWatched = 0;
        AdWaterfallStepList list;
    };
    using StatAdShownSuccessBasedOnTime = std::function<void(const std::string& id)>;
    using StatWaterfallStepTried =
        std::function<void(const std::string& stepId, int stepNumber, const std::string& type)>;

    static constexpr double ASSUME_PROCESS_FINISHED_AFTER = 5.0;

    // With an empty set of lists for every kind.
    AdWaterfall();

    // The waterfall of this run, created on first use on an object named
    // "Common.Waterfall.AdWaterfall".
    static AdWaterfall& get();
    // Interstitials and rewarded ads counted as shown in this run.
    static int adsWatched();
    // Queues a list for that kind, taking over once `adsWatched` shown ads have been counted.
    static void AddWaterfallStepsPerAdsWatched(AdWaterfallType type, int adsWatched,
                                               AdWaterfallStepList list);

    // The statistics hooks (skipped while not installed).
    StatAdShownSuccessBasedOnTime statAdShownSuccessBasedOnTime;
    StatWaterfallStepTried statWaterfallStepTried;
    // Rewarded requests also try a drawn interstitial list.
    bool rewardedWithInterstitial = false;
    // Run after an interstitial or rewarded request has started, when set.
    std::function<void()> onInterstitialShown;
    std::function<void()> onRewardedShown;

    bool verbose() const { return verbose_; }
    void SetVerbose(bool value) { verbose_ = value; }

    // Reads and executes a configuration (the lists are replaced), then takes its switches.
    void InitWithConfig(AdWaterfallConfig& config);
    void RegisterSteps(AdWaterfallType type, AdWaterfallStepList steps);
    void ClearSteps();
    void ClearStepsForType(AdWaterfallType type);

    void ShowInterstitialAd(const std::string& adTag);
    // `onFail` runs when every step has failed.
    void ShowRewardedAd(const std::string& adTag, OnShowRewardedAdCompleted onShowRewardedAdCompleted,
                        std::function<void()> onFail);
    void ShowBanner(const std::string& adTag);
    // Hides the banner of every step of the banner lists.
    void HideBanner();

    // The distinct steps of that kind's lists (the live list).
    const std::vector<AdWaterfallStepInfo>& GetAllStepsForDebugging(AdWaterfallType type) const;
    // The lists registered for that kind.
    const std::vector<AdWaterfallStepList>& GetStepLists(AdWaterfallType type) const;
    // Requests not settled yet.
    const std::vector<std::shared_ptr<AdWaterfallShowAdProcess>>& runningProcesses() const {
        return runningProcesses_;
    }

    // Takes, for each kind, the first queued list whose threshold has been reached.
    void UpdateStepListForAllTypes();
    void UpdateStepList(AdWaterfallType type);
    // Reports a tried step through its hook.
    void ReportStepTried(const std::string& stepId, int stepNumber, const std::string& type) const;

protected:
    void Update() override { TrackAndRemoveFinishedProcesses(); }

private:
    struct Statics;
    static Statics& statics();

    void StartProcess(AdWaterfallType type, const std::string& adTag, std::vector<AdWaterfallStepInfo> steps,
                      OnShowRewardedAdCompleted onShowRewardedAdCompleted, std::function<void()> onFail);
    // Settles each process whose last step started more than 5 s ago.
    void TrackAndRemoveFinishedProcesses();
    void OnAdWatched();

    bool verbose_ = false;
    std::map<AdWaterfallType, AdWaterfallStepsListForType> typeToPossibleSteps;
    std::vector<std::shared_ptr<AdWaterfallShowAdProcess>> runningProcesses_;
};

} // namespace Common::Waterfall
