#pragma once

#include "core/states/NimboUIState.h"
#include "core/states/StartParameter.h"
#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class GameObject;
} // namespace Engine
namespace Rewards {
class RewardData;
}

namespace States {

class ClaimRewardsStateStartParameter : public Common::Managers::States::StartParameter {
public:
    std::vector<std::shared_ptr<Rewards::RewardData>> rewardDatas;
    // Scales the currency rewards.
    float currencyMultiplier = 1;
};

class ClaimRewardsStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    Engine::Ref<Engine::GameObject> panel;
    Engine::Ref<Engine::GameObject> rewardsParent;
    Engine::Ref<Engine::Button> returnButton;
};

// The rewards screen, pushed after every match with the match rewards. In this form it lists each
// reward (a currency reward first scaled by the multiplier, the record itself changed) as its
// amount and its kind's name, and closes from its button; granting the rewards comes with the
// currency and reward services.
class ClaimRewardsState : public NimboUIState<ClaimRewardsStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/ClaimRewardsStateConnector";

    ClaimRewardsState() { uiTemplateResource = viewTemplate; }

    // The parameter must be a ClaimRewardsStateStartParameter.
    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    // Closes the screen.
    void Claim();
};

// The screen's view template.
Engine::GameObject* BuildClaimRewardsStateView(Engine::GameObject* parent);

} // namespace States
