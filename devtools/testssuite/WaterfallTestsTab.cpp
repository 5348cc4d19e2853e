/*
 * Lists the waterfall's steps by ad kind and sends requests straight to the step whose button is
 * pressed. Each request carries callbacks that write their outcome into a map keyed by step, and
 * the row reads its text back from that map while drawing. The callbacks hold the map weakly, so a
 * late answer neither keeps it alive nor touches a destroyed tab.
 */
#include "devtools/testssuite/WaterfallTestsTab.h"

#include "ads/waterfall/AdWaterfall.h"
#include "engine/gui/DevGui.h"
#include "engine/time/Time.h"

#include <cstdio>

namespace Common::Utils::TestsSuite {
namespace Gui = Engine::DevGui;
using namespace Common::Waterfall;

namespace {

// The real time since start-up as "#0.00".
std::string Now() {
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", Engine::Time::realtimeSinceStartupAsDouble());
    return text;
}

} // namespace

std::string WaterfallTestsTab::ResultOf(const IAdWaterfallStep* step) const {
    // find rather than [], so that drawing a row adds no empty entry.
    auto it = stepToLog->find(step);
    return it == stepToLog->end() ? std::string() : it->second.text;
}

void WaterfallTestsTab::OnContentGUI() {
    Gui::BeginRow();
    Gui::Label("Tag:");
    Gui::TextField("Tag", tag);
    Gui::EndRow();
    AdWaterfall& waterfall = AdWaterfall::get();
    for (AdWaterfallType type : allAdWaterfallTypes) {
        Gui::BeginColumn(true);
        Gui::Label(ToString(type));
        Gui::Space(10);
        for (const AdWaterfallStepInfo& info : waterfall.GetAllStepsForDebugging(type)) {
            const std::shared_ptr<IAdWaterfallStep> step = info.instance;
            if (!step) {
                continue;
            }
            // The callbacks use this pointer only as a map key and do not dereference it, so they
            // need not keep the step alive.
            const IAdWaterfallStep* key = step.get();
            const std::weak_ptr<Results> results = stepToLog;
            Gui::BeginRow();
            Gui::Label(std::to_string(info.order) + ": " + info.stepId + " ", 150);
            // The time is captured when the callback is built, in the frame of the press, so the
            // text shows when the ad was requested, not when it failed.
            auto failed = [results, key, at = Now()] {
                if (auto shared = results.lock()) {
                    (*shared)[key].text = "FAILED " + at;
                }
            };
            // Captions repeat on many rows, so the kind's number and the step id tell the buttons
            // apart, even for one step id listed under two kinds.
            const std::string id = std::to_string(static_cast<int>(type)) + info.stepId;
            switch (type) {
            // Only a failure is reported for this kind; without one the row keeps its earlier
            // text.
            case AdWaterfallType::INTERSTITIAL:
                if (Gui::Button("Show Interst.", {}, {}, "interstitial" + id)) {
                    step->ShowInterstitialAd(tag, failed);
                }
                break;
            case AdWaterfallType::REWARDED:
                if (Gui::Button("Show Rewarded", {}, {}, "rewarded" + id)) {
                    step->ShowRewardedAd(
                        tag,
                        [results, key, at = Now()](bool watched) {
                            if (auto shared = results.lock()) {
                                (*shared)[key].text = "COMPLETED " + at + " " + (watched ? "True" : "False");
                            }
                        },
                        failed);
                }
                break;
            case AdWaterfallType::BANNER:
                if (Gui::Button("Show Banner", {}, {}, "show" + id)) {
                    step->ShowBanner(tag, failed);
                }
                // Hiding takes no callback, so the row's text stays as it was.
                if (Gui::Button("Hide Banner", {}, {}, "hide" + id)) {
                    step->HideBanner();
                }
                break;
            }
            Gui::BeginRow(true);
            // Read after the buttons, so a request that fails at once shows its outcome in the
            // same frame.
            Gui::Label(ResultOf(key), 120);
            Gui::EndRow();
            Gui::EndRow();
        }
        Gui::EndColumn();
    }
}

} // namespace Common::Utils::TestsSuite
