/*
 * Runs one ad request as a chain. NextStep starts a step and hands it a failure callback, and that
 * callback calls NextStep again until a step stays silent or the list ends. The index of the next
 * step is the shared state that tells a current failure report from an outdated one. The owning
 * waterfall is used for statistics, the detailed log and one flag, so the chain also runs without
 * it.
 */
#include "ads/waterfall/AdWaterfallShowAdProcess.h"

#include "ads/waterfall/AdWaterfall.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <utility>

namespace Common::Waterfall {

AdWaterfallShowAdProcess::AdWaterfallShowAdProcess(Engine::Ref<AdWaterfall> waterfall, AdWaterfallType type,
                                                   std::string adTag,
                                                   std::vector<AdWaterfallStepInfo> waterfallSteps,
                                                   OnShowRewardedAdCompleted onShowRewardedAdCompleted,
                                                   std::function<void()> onShowFail)
    : waterfall(waterfall), type_(type), adTag_(std::move(adTag)), waterfallSteps_(std::move(waterfallSteps)),
      lastStepChangeTime_(Engine::Time::realtimeSinceStartupAsDouble()),
      onShowRewardedAdCompleted(std::move(onShowRewardedAdCompleted)), OnShowFail(std::move(onShowFail)) {}

void AdWaterfallShowAdProcess::NextStep() {
    // A step may drop the callback that called this while it runs.
    const std::shared_ptr<AdWaterfallShowAdProcess> keepAlive = shared_from_this();
    AdWaterfall* owner = waterfall.Get();
    const int stepsCount = static_cast<int>(waterfallSteps_.size());
    // An empty list comes straight here. With three steps the failure is reported at index 3, one
    // past the last real step.
    if (nextStepIndex_ >= stepsCount) {
        if (owner) {
            owner->ReportStepTried(SPECIAL_FAILURE_STEP, stepsCount, ToLowerName(type_));
        }
        lastStepID_ = SPECIAL_FAILURE_STEP;
        if (OnShowFail) {
            OnShowFail();
        }
        return;
    }
    const AdWaterfallStepInfo& step = waterfallSteps_[static_cast<size_t>(nextStepIndex_)];
    if (owner) {
        owner->ReportStepTried(step.stepId, nextStepIndex_, ToLowerName(type_));
    }
    lastStepID_ = step.stepId;
    if (owner && owner->verbose()) {
        Engine::Log::Info("Processing next waterfall step for type " + ToString(type_) + ", index: " +
                          std::to_string(nextStepIndex_) + " priority: " + std::to_string(step.order) +
                          " description: " + step.instance->ToString());
    }
    // Advanced before the step is started, because a step may fail inside its Show call and
    // re-enter this method, which must then find the following step.
    ++nextStepIndex_;
    // The callback remembers the index as it stands after the increment: step 0 gets 1. If step 0
    // fails after step 1 has started, the index is 2 and the report is ignored.
    OnShowAdFailed onFailed = [process = shared_from_this(), boundIndex = nextStepIndex_] {
        if (process->nextStepIndex_ == boundIndex) {
            process->NextStep();
        }
    };
    // With rewardedWithInterstitial on, a list may mix kinds, so each step is shown as the kind it
    // was built for.
    const AdWaterfallType kind = owner && owner->rewardedWithInterstitial ? step.type : type_;
    switch (kind) {
    case AdWaterfallType::REWARDED:
        // The completion callback is copied, not moved, since a later rewarded step may need it
        // too.
        step.instance->ShowRewardedAd(adTag_, onShowRewardedAdCompleted, std::move(onFailed));
        break;
    case AdWaterfallType::BANNER:
        step.instance->ShowBanner(adTag_, std::move(onFailed));
        break;
    case AdWaterfallType::INTERSTITIAL:
        step.instance->ShowInterstitialAd(adTag_, std::move(onFailed));
        break;
    }
    lastStepChangeTime_ = Engine::Time::realtimeSinceStartupAsDouble();
}

} // namespace Common::Waterfall
