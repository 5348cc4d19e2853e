#pragma once

#include "core/states/NimboUIState.h"
#include "core/states/StartParameter.h"
#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Prefab;
class RawImage;
} // namespace Engine
namespace Rewards {
class RewardData;
}

namespace States {

class ClaimRewardsStateStartParameter : public Common::Managers::States::StartParameter {
public:
    std::vector<std::shared_ptr<Rewards::RewardData>> rewardDatas;
    // The chest's 3-D view template that bursts open before the rewards show; none for match
    // rewards.
    std::shared_ptr<Engine::Prefab> templateToSpawn;
    // Scales the currency rewards (the weapon's multiplier for match rewards).
    float currencyMultiplier = 1;
    // The rewards were granted already (a match's, at its decision): the screen only lists them.
    bool claimed = false;
};

class ClaimRewardsStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    Engine::Ref<Engine::GameObject> panel;
    Engine::Ref<Engine::RawImage> renderTexture;
    Engine::Ref<Engine::GameObject> rewardsParent;
    Engine::Ref<Engine::Button> returnButton;
};

// The claim-rewards screen: grants a list of rewards at once (a currency reward first scaled by
// the multiplier, the record itself changed; a list granted already is only shown) and lists each
// with its picture, its amount and its name, after a chest's 3-D model has burst open when there
// is one. It closes from its button.
class ClaimRewardsState : public NimboUIState<ClaimRewardsStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/ClaimRewardsStateConnector";
    static constexpr const char* rewardRowTemplate = "Rewards/RewardRow";

    // Scene data: the view template of one reward row (an ImageWithTextDisplay at its root);
    // loaded from rewardRowTemplate when empty.
    std::shared_ptr<Engine::Prefab> itemTemplate;
    // Called once when the screen finishes, then cleared.
    std::function<void()> OnFinish;

    ClaimRewardsState() { uiTemplateResource = viewTemplate; }

    // The parameter must be a ClaimRewardsStateStartParameter.
    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    void FinishState() override;
    // Closes the screen.
    void Claim();

    // The row text of a reward: its amount (without rounding), a space and its name.
    static std::string RowText(const Rewards::RewardData& reward);

    // The instantiated chest model while it shows.
    Engine::Ref<Engine::GameObject> spawnedTemplate;

private:
    Engine::Routine ShowPanelAfter(double realSeconds);
    // Shows the chest model bursting open through the screen's raw image; answers its opening time.
    float SpawnChest(const Engine::Prefab& chestTemplate);
    void RemoveChest();

    std::shared_ptr<ClaimRewardsStateStartParameter> startParameter;
};

// The screen's view template and that of one reward row.
Engine::GameObject* BuildClaimRewardsStateView(Engine::GameObject* parent);
Engine::GameObject* BuildRewardRowView(Engine::GameObject* parent);

} // namespace States
