#pragma once

#include "core/states/NimboUIState.h"
#include "core/states/StartParameter.h"
#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Prefab;
class Text;
} // namespace Engine
namespace Rewards {
class RewardData;
}

namespace Rankings {

class RankingRewardsStartParameter : public Common::Managers::States::StartParameter {
public:
    std::vector<std::shared_ptr<Rewards::RewardData>> rewardDatas;
    // "daily.ranking" or "global.ranking".
    std::string rankingKey;
    // 0-based.
    int32_t rankReached = 0;
    // Runs with the grant, inside the same save (what must be stored with it).
    std::function<void()> onGranted;
    // Runs after that save, with whether it reached the disk.
    std::function<void(bool saved)> afterSave;
};

class RankingRewardsStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    Engine::Ref<Engine::GameObject> rewardsParent;
    Engine::Ref<Engine::Button> returnButton;
    Engine::Ref<Engine::Text> titleText;

    Engine::GameObject* RewardsParent() const { return rewardsParent.Get(); }
    Engine::Button* ReturnButton() const { return returnButton.Get(); }
    Engine::Text* TitleText() const { return titleText.Get(); }
};

// The ranking-over screen: which ranking ended, the rank the player reached and the rewards, which
// its button grants (all of them and what goes with them in one save), reports and closes.
class RankingRewardsState : public States::NimboUIState<RankingRewardsStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/RankingRewardsStateConnector";
    static constexpr const char* rewardRowTemplate = "Rankings/RewardRow";

    // Scene data: the view template of one reward row (an ImageWithTextDisplay at its root);
    // loaded from rewardRowTemplate when empty.
    std::shared_ptr<Engine::Prefab> rewardItemTemplate;

    RankingRewardsState() { uiTemplateResource = viewTemplate; }

    // The parameter must be a RankingRewardsStartParameter.
    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    // Closes the screen, then grants and reports the rewards; only the first call does.
    void Claim();

    // "<ranking> OVER!", the rank reached (from 1) and "YOUR REWARDS:", on three lines.
    static std::string Title(const std::string& rankingKey, int32_t rankReached);
    // The amount and name of a reward, or its name alone for an amount of 1 or less.
    static std::string RowText(const Rewards::RewardData& reward);

private:
    std::shared_ptr<RankingRewardsStartParameter> startParameter;
    bool claimed = false;
};

// The screen's view template.
Engine::GameObject* BuildRankingRewardsStateView(Engine::GameObject* parent);

} // namespace Rankings
