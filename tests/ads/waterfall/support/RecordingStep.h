#pragma once

#include "ads/waterfall/AdWaterfallStepList.h"
#include "ads/waterfall/IAdWaterfallStep.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace WaterfallTesting {

// What the test's steps were asked, and how they answer: a step named in `failing` fails at once,
// any other starts its show and keeps its failure callback for the test to call later.
struct Script {
    std::vector<std::string> calls;
    std::set<std::string> failing;
    std::map<std::string, Common::Waterfall::OnShowAdFailed> pendingFailures;
    std::map<std::string, Common::Waterfall::OnShowRewardedAdCompleted> completions;

    // Reports the failure of the show that step started last.
    void Fail(const std::string& step) {
        Common::Waterfall::OnShowAdFailed failed = std::move(pendingFailures.at(step));
        pendingFailures.erase(step);
        failed();
    }
};

// A step that records its calls ("A interstitial menu", "A hide") in the script.
class RecordingStep : public Common::Waterfall::IAdWaterfallStep {
public:
    RecordingStep(std::string name, Script& script) : name(std::move(name)), script(script) {}

    void ShowInterstitialAd(const std::string& adTag, Common::Waterfall::OnShowAdFailed failed) override {
        Show("interstitial", adTag, std::move(failed));
    }
    void ShowRewardedAd(const std::string& adTag, Common::Waterfall::OnShowRewardedAdCompleted completed,
                        Common::Waterfall::OnShowAdFailed failed) override {
        script.completions[name] = std::move(completed);
        Show("rewarded", adTag, std::move(failed));
    }
    void ShowBanner(const std::string& adTag, Common::Waterfall::OnShowAdFailed failed) override {
        Show("banner", adTag, std::move(failed));
    }
    void HideBanner() override { script.calls.push_back(name + " hide"); }

private:
    void Show(const std::string& kind, const std::string& adTag, Common::Waterfall::OnShowAdFailed failed) {
        script.calls.push_back(name + " " + kind + " " + adTag);
        if (script.failing.contains(name)) {
            failed();
        } else {
            script.pendingFailures[name] = std::move(failed);
        }
    }

    std::string name;
    Script& script;
};

// A list of recording steps whose ids are their names.
inline Common::Waterfall::AdWaterfallStepList List(Script& script, Common::Waterfall::AdWaterfallType type,
                                                   const std::vector<std::string>& names,
                                                   float weight = 1.0f) {
    Common::Waterfall::AdWaterfallStepList list{{}, weight};
    for (const std::string& name : names) {
        list.steps.push_back(
            {name, type, static_cast<int>(list.steps.size()), std::make_shared<RecordingStep>(name, script)});
    }
    return list;
}

} // namespace WaterfallTesting
