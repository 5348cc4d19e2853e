/*
 * Pauses the game by holding the time scale at 0 from StartState to FinishState and draws an
 * immediate-mode window meanwhile. StartState only raises a flag; the first OnGUI that finds this
 * state current builds the tabs. OnGUI then lays out the top buttons, the tab row and the chosen
 * tab's content, and acts on a press while drawing.
 */
#include "devtools/testssuite/TestsSuiteState.h"

#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "devtools/developermode/DeveloperModeBehaviour.h"
#include "devtools/testssuite/LogsTestsTab.h"
#include "devtools/testssuite/ShowModelTestsTab.h"
#include "devtools/testssuite/TapjoyTestsTab.h"
#include "devtools/testssuite/WaterfallTestsTab.h"
#include "engine/device/Application.h"
#include "engine/gui/DevGui.h"
#include "utilities/time/TimeScaleHelper.h"

#include <algorithm>
#include <cctype>

namespace Common::Utils::TestsSuite {
namespace Gui = Engine::DevGui;
using Common::Behaviours::DeveloperModeBehaviour;
using Common::Managers::Manager;
using Common::Managers::StateMachineManager;

namespace {
// The casts to unsigned char matter: toupper and tolower have undefined behaviour for a negative
// char.
std::string Cased(std::string text, bool upper) {
    for (char& c : text) {
        c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                    : std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}
} // namespace

void TestsSuiteState::StartState(std::shared_ptr<Common::Managers::States::StartParameter>) {
    // Read before the scale is set to 0; the other way round FinishState would restore 0 and leave
    // the game paused.
    rememberedTimeScale = TimeScaleHelper::value();
    TimeScaleHelper::SetValue(0);
    doStartOnGUI = true;
}

void TestsSuiteState::FinishState() {
    TimeScaleHelper::SetValue(rememberedTimeScale);
}

void TestsSuiteState::Return() {
    if (auto* machine = Manager::Get<StateMachineManager>()) {
        machine->PopState();
    }
}

void TestsSuiteState::ActivateDeveloperMode() {
    Return();
    DeveloperModeBehaviour::get()->DeveloperOn();
}

bool TestsSuiteState::IsCurrent() const {
    auto* machine = Manager::Get<StateMachineManager>();
    return machine && machine->currentState() == this;
}

void TestsSuiteState::BuildTabs() {
    // choosenTab_ points into tabs_ without owning, so it must be set again after this clear.
    // Fresh tabs also start with their default field values.
    tabs_.clear();
    tabs_.push_back(std::make_unique<LogsTestsTab>());
    tabs_.push_back(std::make_unique<ShowModelTestsTab>());
    tabs_.push_back(std::make_unique<WaterfallTestsTab>());
    tabs_.push_back(std::make_unique<TapjoyTestsTab>());
    choosenTab_ = tabs_.front().get();
}

void TestsSuiteState::OnGUI() {
    // A state covered by another one draws nothing and keeps its pending flag.
    if (!IsCurrent()) {
        return;
    }
    if (doStartOnGUI) {
        BuildTabs();
        doStartOnGUI = false;
    }
    const float width = static_cast<float>(Engine::Application::screenWidth());
    const float height = static_cast<float>(Engine::Application::screenHeight());
    Gui::BeginArea("TestsSuite", Engine::Rect(Margin, Margin, width - 2 * Margin, height - 2 * Margin), true);
    Gui::BeginArea("TestsSuiteContent",
                   Engine::Rect(2 * Margin, 2 * Margin, width - 4 * Margin, height - 4 * Margin), true);

    Gui::BeginRow();
    const float half = (Gui::AvailableWidth() - Gui::ItemSpacing()) / 2;
    if (Gui::Button("RETURN", {half, height / 5})) {
        // No early return after a press: the open row and areas must still be ended below.
        Return();
    }
    const bool developer = DeveloperModeBehaviour::isInstance() && DeveloperModeBehaviour::get()->isDeveloper();
    if (Gui::Button(developer ? "Activated" : "Activate Developer Mode", {half, height / 5})) {
        ActivateDeveloperMode();
    }
    Gui::EndRow();

    Gui::Space(Margin);
    Gui::BeginRow(true);
    const float count = static_cast<float>(tabs_.size());
    // Four tabs have three gaps: 924 available with a spacing of 8 gives (924 - 24) / 4 = 225
    // each.
    const float tabWidth = (Gui::AvailableWidth() - Gui::ItemSpacing() * (count - 1)) / count;
    for (const std::unique_ptr<TestsTab>& tab : tabs_) {
        // Upper case marks the chosen tab: "WATERFALL" when selected, "waterfall" otherwise.
        if (Gui::Button(Cased(tab->name(), tab.get() == choosenTab_), {tabWidth, height / 10})) {
            choosenTab_ = tab.get();
        }
    }
    Gui::EndRow();

    Gui::Space(Margin);
    Gui::BeginScrollView("TestsSuiteTab", Margin);
    if (choosenTab_) {
        choosenTab_->OnContentGUI();
    }
    Gui::EndScrollView();
    Gui::Space(Margin);

    Gui::EndArea();
    Gui::EndArea();
}

} // namespace Common::Utils::TestsSuite
