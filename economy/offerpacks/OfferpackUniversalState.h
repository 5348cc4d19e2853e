#pragma once

#include "core/states/NimboUIState.h"
#include "core/states/StartParameter.h"
#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"
#include "engine/object/Type.h"

#include <chrono>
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

namespace Offers {

class Offerpack;

class OfferpackUniversalStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    Engine::Ref<Engine::Button> BuyButton;
    Engine::Ref<Engine::Button> CancelButton;
    Engine::Ref<Engine::Text> RemainingTimeText;
    Engine::Ref<Engine::GameObject> RewardsParent;
    // One reward tile: an ImageWithTextDisplay at its root.
    std::shared_ptr<Engine::Prefab> RewardTemplate;
    std::vector<Engine::Ref<Engine::GameObject>> SceneObjectToHide;
    std::vector<Engine::Ref<Engine::GameObject>> SceneObjectToShow;
    Engine::Ref<Engine::Text> BuyButtonText;
    std::function<void()> OnBuyClicked;
    std::function<void()> OnCancelClicked;
    // The reward tiles stand in one row, centred, this far apart.
    float rewardPitch = 180;

    // Binds both buttons to the actions (earlier handlers removed) and removes every reward tile.
    void Init();
    void SetUp(bool hide, const std::string& buyText);
    // A tile: the reward's picture (or its own view) and its amount, or a space and its name for one.
    void AddReward(const Rewards::RewardData& rewardData);
    // "{days}d:{hh}h:{mm}m:{ss}s".
    void SetRemainingTime(std::chrono::duration<double> remaining);

    static std::string RemainingText(std::chrono::duration<double> remaining);
    static std::string RewardText(const Rewards::RewardData& rewardData);
};

// The screen of one offer: its rewards, the time left and a button that plays the rewarded ad.
class OfferpackUniversalState : public States::NimboUIState<OfferpackUniversalStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/OfferpackUniversalStateConnector";

    class OfferpackUniversalStateParamters : public Common::Managers::States::StartParameter {
    public:
        std::shared_ptr<Offers::Offerpack> Offerpack;
    };

    OfferpackUniversalState() { uiTemplateResource = viewTemplate; }

    // Scene data: the main menu's screen, which Cancel goes back to.
    const Engine::Type* menuState = nullptr;

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    void UpdateState() override;
    // Plays the ad; the screen closes whether or not it was watched.
    void Buy();
    // Back to the main menu.
    void Cancel();

    const std::shared_ptr<Offerpack>& Shown() const { return offerpack; }

private:
    // Pops the screens above the main menu (only this one when the menu's screen is not set).
    static void BackTo(const Engine::Type* menu);
    std::shared_ptr<Offerpack> offerpack;
};

// The screen's view template and its reward tile.
Engine::GameObject* BuildOfferpackUniversalStateView(Engine::GameObject* parent);
inline constexpr const char* OfferRewardTemplatePath = "Offers/RewardTile";
Engine::GameObject* BuildOfferRewardTileView(Engine::GameObject* parent);

} // namespace Offers
