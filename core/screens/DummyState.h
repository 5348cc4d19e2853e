#pragma once

#include "core/screens/DummyStateConnector.h"
#include "core/screens/DummyStateStartParameter.h"
#include "core/states/NimboUIState.h"

#include <memory>

namespace States {

// An empty screen that runs the caller's actions of its DummyStateStartParameter when it starts
// and finishes; with any other parameter, or none, it runs nothing.
class DummyState : public NimboUIState<DummyStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/DummyStateConnector";

    DummyState() { uiTemplateResource = viewTemplate; }

    std::shared_ptr<DummyStateStartParameter> startParameter;

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> parameter) override;
    void FinishState() override;
};

} // namespace States
