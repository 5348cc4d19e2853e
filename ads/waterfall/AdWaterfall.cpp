/*
 * Turns ad requests into running processes and settles them by time. A Show call draws a step list
 * for its kind, copies the steps into a process and starts the first step; Update then checks the
 * processes until each has been quiet long enough to be dropped. Settled interstitial and rewarded
 * requests raise the run's ad count, and that count can replace the step lists used by later
 * requests. The count and the queued lists live in the runtime's local state, apart from the
 * component, so lists can be queued before the component exists.
 */
#include "ads/waterfall/AdWaterfall.h"

#include "ads/waterfall/AdWaterfallConfig.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

#include <utility>

namespace Common::Waterfall {

namespace {
// The platform name of an iPhone build.
const std::string iPhonePlatform = "IPhonePlayer";
} // namespace

// Kept per runtime through Local instead of in plain static variables, so a new runtime starts
// with its own count, queues and instance.
struct AdWaterfall::Statics {
    Engine::Ref<AdWaterfall> instance;
    int adsWatched = 0;
    std::map<AdWaterfallType, std::deque<StepList>> waterfallStepsPerAdsWatched = {
        {AdWaterfallType::INTERSTITIAL, {}}, {AdWaterfallType::REWARDED, {}}, {AdWaterfallType::BANNER, {}}};
};

AdWaterfall::Statics& AdWaterfall::statics() {
    return Engine::Runtime::Current().Local<Statics>();
}

AdWaterfall::AdWaterfall() {
    for (AdWaterfallType type : allAdWaterfallTypes) {
        // The subscript is used for its side effect of inserting an empty entry. The const getters
        // read with at(), which would throw for a kind that has no entry.
        typeToPossibleSteps[type];
    }
}

AdWaterfall& AdWaterfall::get() {
    Statics& state = statics();
    if (AdWaterfall* existing = state.instance.Get()) {
        return *existing;
    }
    Engine::GameObject* object = Engine::GameObject::Create(Engine::Type::Of<AdWaterfall>().FullName());
    Engine::DontDestroyOnLoad(object);
    AdWaterfall* created = object->AddComponent<AdWaterfall>();
    // Remembered so that later calls return this component instead of creating a second object.
    state.instance = created;
    return *created;
}

int AdWaterfall::adsWatched() {
    return statics().adsWatched;
}

// Appends to the back of the kind's queue and changes nothing at once. The list is looked at when
// UpdateStepList next runs for that kind.
void AdWaterfall::AddWaterfallStepsPerAdsWatched(AdWaterfallType type, int adsWatched,
                                                 AdWaterfallStepList list) {
    statics().waterfallStepsPerAdsWatched[type].push_back(StepList{adsWatched, std::move(list)});
}

// The order matters: Deserialize fills the settings, Execute turns them into registered and queued
// lists, and the final update applies a queued list whose threshold is already met. A list queued
// for 0 ads can therefore take over right here, before any ad is shown.
void AdWaterfall::InitWithConfig(AdWaterfallConfig& config) {
    config.Deserialize();
    config.Execute();
    verbose_ = config.IsVerbose();
    rewardedWithInterstitial = config.IsRewardedWithInterstitial();
    UpdateStepListForAllTypes();
}

void AdWaterfall::RegisterSteps(AdWaterfallType type, AdWaterfallStepList steps) {
    typeToPossibleSteps[type].Register(std::move(steps));
}

void AdWaterfall::ClearSteps() {
    for (AdWaterfallType type : allAdWaterfallTypes) {
        ClearStepsForType(type);
    }
}

void AdWaterfall::ClearStepsForType(AdWaterfallType type) {
    typeToPossibleSteps[type].Clear();
}

void AdWaterfall::ShowInterstitialAd(const std::string& adTag) {
    // Done before a list is drawn, so on this platform the banner goes away even when there turns
    // out to be no interstitial list.
    if (Engine::Application::platform() == iPhonePlatform) {
        HideBanner();
    }
    const AdWaterfallStepList* list = typeToPossibleSteps[AdWaterfallType::INTERSTITIAL].GetRandomStepList();
    if (!list) {
        Engine::Log::Warning(
            "No steps lists defined in AdWaterfall for: INTERSTITIAL! Cannot evaluate waterfall.");
        return;
    }
    // The steps are copied out of the drawn list, so a request already running keeps its steps
    // when the registered lists are replaced.
    StartProcess(AdWaterfallType::INTERSTITIAL, adTag, list->steps, nullptr, nullptr);
    if (onInterstitialShown) {
        onInterstitialShown();
    }
}

void AdWaterfall::ShowRewardedAd(const std::string& adTag,
                                 OnShowRewardedAdCompleted onShowRewardedAdCompleted,
                                 std::function<void()> onFail) {
    if (Engine::Application::platform() == iPhonePlatform) {
        HideBanner();
    }
    const AdWaterfallStepList* rewarded = typeToPossibleSteps[AdWaterfallType::REWARDED].GetRandomStepList();
    if (!rewarded) {
        Engine::Log::Warning(
            "No steps lists defined in AdWaterfall for: REWARDED! Cannot evaluate waterfall.");
        return;
    }
    // A copy, because interstitial steps may be appended below and the registered rewarded list
    // must not grow with each request.
    std::vector<AdWaterfallStepInfo> steps = rewarded->steps;
    if (rewardedWithInterstitial) {
        if (const AdWaterfallStepList* interstitial =
                typeToPossibleSteps[AdWaterfallType::INTERSTITIAL].GetRandomStepList()) {
            // Interstitial steps come last, so they are a fallback: 3 rewarded and 2 interstitial
            // steps give 5 tries with the rewarded ones first. Without an interstitial list the
            // rewarded steps run alone.
            steps.insert(steps.end(), interstitial->steps.begin(), interstitial->steps.end());
        }
    }
    Engine::Log::Info(std::string(rewardedWithInterstitial ? "True" : "False") + ":   " +
                      std::to_string(steps.size()));
    StartProcess(AdWaterfallType::REWARDED, adTag, std::move(steps), std::move(onShowRewardedAdCompleted),
                 std::move(onFail));
    if (onRewardedShown) {
        onRewardedShown();
    }
}

void AdWaterfall::ShowBanner(const std::string& adTag) {
    const AdWaterfallStepList* list = typeToPossibleSteps[AdWaterfallType::BANNER].GetRandomStepList();
    if (!list) {
        Engine::Log::Warning("No steps lists defined in AdWaterfall for: BANNER! Cannot evaluate waterfall.");
        return;
    }
    StartProcess(AdWaterfallType::BANNER, adTag, list->steps, nullptr, nullptr);
}

void AdWaterfall::StartProcess(AdWaterfallType type, const std::string& adTag,
                               std::vector<AdWaterfallStepInfo> steps,
                               OnShowRewardedAdCompleted onShowRewardedAdCompleted,
                               std::function<void()> onFail) {
    auto process = std::make_shared<AdWaterfallShowAdProcess>(
        this, type, adTag, std::move(steps), std::move(onShowRewardedAdCompleted), std::move(onFail));
    // The first step starts before the process joins the running list, so that list does not yet
    // hold the process while the step is being started.
    process->NextStep();
    runningProcesses_.push_back(std::move(process));
}

void AdWaterfall::HideBanner() {
    // Goes through the steps of all registered banner lists, since it is not recorded here which
    // one is showing a banner.
    for (const AdWaterfallStepInfo& step : typeToPossibleSteps[AdWaterfallType::BANNER].allSteps()) {
        step.instance->HideBanner();
    }
}

const std::vector<AdWaterfallStepInfo>& AdWaterfall::GetAllStepsForDebugging(AdWaterfallType type) const {
    return typeToPossibleSteps.at(type).allSteps();
}

const std::vector<AdWaterfallStepList>& AdWaterfall::GetStepLists(AdWaterfallType type) const {
    return typeToPossibleSteps.at(type).lists();
}

void AdWaterfall::TrackAndRemoveFinishedProcesses() {
    const double now = Engine::Time::realtimeSinceStartupAsDouble();
    for (size_t i = 0; i < runningProcesses_.size();) {
        // Copies the shared pointer, so the process stays alive for the reads that follow its
        // removal from the vector.
        const std::shared_ptr<AdWaterfallShowAdProcess> process = runningProcesses_[i];
        // A process whose last step began at 100.0 is kept up to and including 105.0 and settled
        // on the first update after that. Moving to another step restarts the wait.
        if (process->lastStepChangeTime() + ASSUME_PROCESS_FINISHED_AFTER >= now) {
            ++i;
            continue;
        }
        // The next process slides into this slot, so the index is not advanced. Removal comes
        // before the callbacks, so they see a list without the settled process.
        runningProcesses_.erase(runningProcesses_.begin() + static_cast<std::ptrdiff_t>(i));
        if (process->lastStepID() != AdWaterfallShowAdProcess::SPECIAL_FAILURE_STEP) {
            if (statAdShownSuccessBasedOnTime) {
                statAdShownSuccessBasedOnTime(process->lastStepID());
            }
            // A banner is reported to the statistics hook but does not raise the count that drives
            // list replacement.
            if (process->type() != AdWaterfallType::BANNER) {
                OnAdWatched();
            }
        }
    }
}

void AdWaterfall::OnAdWatched() {
    ++statics().adsWatched;
    // Every kind is checked, because the count is shared: a watched rewarded ad can also bring in
    // a new interstitial or banner list.
    UpdateStepListForAllTypes();
}

void AdWaterfall::UpdateStepListForAllTypes() {
    for (AdWaterfallType type : allAdWaterfallTypes) {
        UpdateStepList(type);
    }
}

// Takes at most one entry per call and looks only at the front. With thresholds 2 and 4 and a
// count of 5, this call applies the first list and the next call the second.
void AdWaterfall::UpdateStepList(AdWaterfallType type) {
    std::deque<StepList>& queue = statics().waterfallStepsPerAdsWatched[type];
    if (queue.empty() || queue.front().adsWatched > statics().adsWatched) {
        return;
    }
    // The list is moved out first because pop_front destroys the entry that holds it.
    AdWaterfallStepList list = std::move(queue.front().list);
    queue.pop_front();
    // Registering adds to the kind's lists, so the old ones are cleared first to make this a
    // replacement.
    ClearStepsForType(type);
    RegisterSteps(type, std::move(list));
}

void AdWaterfall::ReportStepTried(const std::string& stepId, int stepNumber, const std::string& type) const {
    if (statWaterfallStepTried) {
        statWaterfallStepTried(stepId, stepNumber, type);
    }
}

} // namespace Common::Waterfall
