#pragma once

#include "core/states/State.h"

#include <memory>

namespace Common::Utils::TestsSuite {

// The developer tests screen, registered by the state machine in every run. Its screen (the tabs
// and the pause while open) is not built yet, so the state hooks do nothing.
class TestsSuiteState : public Common::Managers::States::State {
public:
    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    void UpdateState() override;
    void FreezeState() override;
    void UnfreezeState() override;
    void FinishState() override;
};

} // namespace Common::Utils::TestsSuite
