#pragma once

#include "ads/waterfall/AdWaterfallStepInfo.h"
#include "ads/waterfall/AdWaterfallType.h"
#include "ads/waterfall/IAdWaterfallStep.h"
#include "engine/object/EngineObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Common::Waterfall {

class AdWaterfall;

// One ad request in progress: it tries the drawn steps one after another, moving on when the
// step started last reports failure. The failure callback handed to a step keeps the process
// alive, so a failure reported after the waterfall stopped tracking it still moves it on.
class AdWaterfallShowAdProcess : public std::enable_shared_from_this<AdWaterfallShowAdProcess> {
public:
    static constexpr const char* SPECIAL_FAILURE_STEP = "failed";

    // `lastStepChangeTime` starts as the current real time.
    AdWaterfallShowAdProcess(Engine::Ref<AdWaterfall> waterfall, AdWaterfallType type, std::string adTag,
                             std::vector<AdWaterfallStepInfo> waterfallSteps,
                             OnShowRewardedAdCompleted onShowRewardedAdCompleted,
                             std::function<void()> onShowFail);

    // Starts the next step, or, when every step has been tried, settles on "failed" and runs the
    // failure action. Call it on a process owned by a shared pointer.
    void NextStep();

    int nextStepIndex() const { return nextStepIndex_; }
    AdWaterfallType type() const { return type_; }
    const std::string& adTag() const { return adTag_; }
    const std::vector<AdWaterfallStepInfo>& waterfallSteps() const { return waterfallSteps_; }
    // Real time since start-up when the last step was started.
    double lastStepChangeTime() const { return lastStepChangeTime_; }
    // The id of the step started last, or "failed" once every step has failed.
    const std::string& lastStepID() const { return lastStepID_; }

private:
    Engine::Ref<AdWaterfall> waterfall;
    int nextStepIndex_ = 0;
    AdWaterfallType type_;
    std::string adTag_;
    std::vector<AdWaterfallStepInfo> waterfallSteps_;
    double lastStepChangeTime_;
    std::string lastStepID_;
    OnShowRewardedAdCompleted onShowRewardedAdCompleted;
    std::function<void()> OnShowFail;
};

} // namespace Common::Waterfall
