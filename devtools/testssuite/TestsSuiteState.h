#pragma once

#include "core/states/State.h"
#include "devtools/testssuite/TestsTab.h"

#include <memory>
#include <string>
#include <vector>

namespace Common::Utils::TestsSuite {

// The developer tests screen, drawn with the developer interface over everything while it is the
// current screen, with the game paused: a return button, the button that turns developer mode
// on, and the tabs "Logs", "Model", "Waterfall" and "Tapjoy Ads". The state machine adds one to
// every run; developer mode pushes it.
class TestsSuiteState : public Common::Managers::States::State {
public:
    static constexpr float Margin = 10;

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    void UpdateState() override {}
    void FreezeState() override {}
    void UnfreezeState() override {}
    void FinishState() override;

    // Pops the current screen.
    void Return();
    // The suite closes and developer mode turns on (each press runs the activation again).
    void ActivateDeveloperMode();

    const std::vector<std::unique_ptr<TestsTab>>& tabs() const { return tabs_; }
    TestsTab* choosenTab() const { return choosenTab_; }

protected:
    void OnGUI() override;

private:
    bool IsCurrent() const;
    void BuildTabs();

    float rememberedTimeScale = 1;
    bool doStartOnGUI = false;
    std::vector<std::unique_ptr<TestsTab>> tabs_;
    TestsTab* choosenTab_ = nullptr;
};

} // namespace Common::Utils::TestsSuite
