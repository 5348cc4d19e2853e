#include "economy/rewards/ClaimRewardsState.h"

#include "core/managers/ConfigurationException.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "economy/rewards/CurrencyRewardType.h"
#include "economy/rewards/RewardData.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/PopupPanel.h"
#include "utilities/extensions/NumberFormat.h"

namespace States {

namespace {
constexpr float RowHeight = 64;
}

void ClaimRewardsState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    auto parameter = std::dynamic_pointer_cast<ClaimRewardsStateStartParameter>(startParameter);
    if (!parameter) {
        throw Common::Managers::ConfigurationException(
            "ClaimRewardsState needs a ClaimRewardsStateStartParameter");
    }
    NimboUIState::StartState(startParameter);
    ClaimRewardsStateConnector* view = connector();
    if (Engine::Button* button = view->returnButton.Get()) {
        Common::Managers::States::UI::UIConnector::ResetListenersAndSetNew(*button, [this] { Claim(); });
    }
    float y = 0;
    for (const auto& reward : parameter->rewardDatas) {
        if (!reward) {
            continue;
        }
        const auto& kind = reward->RewardType();
        if (std::dynamic_pointer_cast<Rewards::CurrencyRewardType>(kind)) {
            reward->Init(kind, reward->Amount() * parameter->currencyMultiplier);
        }
        const std::string text =
            Common::Utils::InvariantText(reward->Amount()) + " " + (kind ? kind->GetName() : std::string());
        Common::GameUI::PopupPanel::Label(view->rewardsParent.Get(), "Reward", text, {600, RowHeight}, {0, y},
                                          44);
        y -= RowHeight;
    }
}

void ClaimRewardsState::Claim() {
    if (auto* machine = Common::Managers::Manager::Get<Common::Managers::StateMachineManager>()) {
        machine->PopState();
    }
}

Engine::GameObject* BuildClaimRewardsStateView(Engine::GameObject* parent) {
    auto popup = Common::GameUI::PopupPanel::Build(parent, "ClaimRewardsStateView", {760, 520},
                                                   "rewards.title", "Rewards", "rewards.claim", "Claim");
    auto* connector = popup.root->AddComponent<ClaimRewardsStateConnector>();
    connector->panel = popup.panel;
    connector->rewardsParent = popup.content;
    connector->returnButton = popup.button;
    return popup.root;
}

} // namespace States
