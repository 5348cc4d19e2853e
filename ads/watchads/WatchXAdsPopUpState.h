#pragma once

#include "ads/watchads/WatchXAdsPopUpStateConnector.h"
#include "core/states/NimboUIState.h"
#include "core/states/StartParameter.h"
#include "services/stats/AdReason.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Sprite;
} // namespace Engine

namespace States {

// The phases of the watch-ads popup.
enum class WatchXAdsPopUpState_State { Before = 0, AfterSuccess = 1, AfterAdError = 2, AfterInternetError = 3, AfterNoAdError = 4 };

class WatchXAdsPopUpStateStartParameter : public Common::Managers::States::StartParameter {
public:
    Common::Managers::AdReason reason = Common::Managers::AdReason::KOVEL_CURRENCY;
    // Shown when the key has no translation (or is empty).
    std::string description = "Watch ad to unlock following textures";
    std::string translationKey = "menu.watch.ads";
    // Put in place of "{0}" in the description, asked anew whenever the label is rebuilt.
    std::function<int()> numberOfAdsNeeded;
    // The pictures of what the ads unlock; without a source, or when it gives none, the row is
    // hidden.
    std::function<std::optional<std::vector<std::shared_ptr<Engine::Sprite>>>()> getSprites;
    std::string adTag = "Rewarded";
    // Starts the ad at once and closes the popup after its outcome.
    bool immediatelyAd = false;
    // Closes the popup after one successful ad.
    bool oneTime = false;
    // Told true or false for each ad's outcome.
    std::function<void(bool)> adCallback;
    std::function<void(Engine::GameObject& watchButton)> configWatchButton;
    std::function<void(Engine::GameObject& returnButton)> configCancelButton;
    // Every frame while the popup is on top: the view, whether an ad is pending, the phase.
    std::function<void(WatchXAdsPopUpStateConnector&, bool waiting, WatchXAdsPopUpState_State)> updateAction;
};

// The popup that offers a rewarded ad in exchange for something (coins, unlocks). It runs the ad
// through the ads facade, tells the caller's callback each outcome and switches its view to one
// of four results: a success (the offer stays, to be watched again), an ad not watched to its
// end, no ad while online, no internet. It never shows a banner.
class WatchXAdsPopUpState : public NimboUIState<WatchXAdsPopUpStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/WatchXAdsPopUpStateConnector";
    static constexpr const char* pictureTemplate = "Connectors/WatchXAdsPopUpPicture";

    WatchXAdsPopUpState() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    void UpdateState() override;
    void FinishState() override;
    bool canShowBanner() const override { return false; }

    // Runs one ad with the parameter's tag and callback.
    void ShowRewardedAd();
    // Pops the top state.
    void OnReturn();

    WatchXAdsPopUpState_State State_State = WatchXAdsPopUpState_State::Before;
    bool waitingForAdCallback = false;

private:
    void RefreshContent();
    std::string DescriptionWithNumber(std::string text) const;
    void OnAdCompleted(bool watched);
    void OnAdFailed();

    std::shared_ptr<WatchXAdsPopUpStateStartParameter> startParameter;
    // Lets an ad's late outcome find out whether this start of the popup is still on.
    std::shared_ptr<int> run;
};

Engine::GameObject* BuildWatchXAdsPopUpStateView(Engine::GameObject* parent);
Engine::GameObject* BuildWatchXAdsPopUpPictureView(Engine::GameObject* parent);

} // namespace States
