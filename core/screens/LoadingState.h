#pragma once

#include "core/screens/LoadingStateConnector.h"
#include "core/states/NimboUIState.h"
#include "core/states/PolicyPopupData.h"
#include "engine/object/Type.h"

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}
namespace GameUI {
class ColorRepeater;
}

namespace States {

// The first screen of every run and the bottom of the state stack: it shows the title picture
// while the services start, makes sure the data-protection page has been accepted once, declares
// the player's consent to every service and then opens the main menu as soon as an interstitial
// is ready or 15 s after consent (provided the policy was accepted on some start or the settings
// arrived in this one).
class LoadingState : public NimboUIState<LoadingStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/LoadingStateConnector";
    static constexpr const char* titlePicture = "TitleScreen&LoadingResources/_Titlescreen";
    // Holds 1 once the default consent page has been accepted.
    static constexpr const char* keyDefaultRodoShown = "hasShownDefaultRodo";
    static constexpr float timeToMenu = 15;

    // Colour of the logo image when the title picture is missing.
    std::shared_ptr<GameUI::ColorRepeater> LogoImageNotPresentColor;
    // Scene data: the main menu's state type, pushed once the start may go on (the game's
    // assembly sets it; a start without it fails with ConfigurationException when the menu is due).
    const Engine::Type* mainMenuState = nullptr;

    LoadingState() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    void UpdateState() override;
    void FinishState() override;
    // The loading screen never shows the banner.
    bool canShowBanner() const override { return false; }

    // Whether the default consent page was accepted on some start.
    static bool wasRodoShown();
    // Declares consent and pushes the main menu when the start may go on and an interstitial is
    // ready or the deadline has passed.
    void TryToGoToTitle();
    void SetMainMenuState();
    // Pushes the consent popup with the default page, when the popup state is registered.
    void ShowRodoPolicy();
    // Run by the consent popup once the default page has been accepted.
    void OnRodoAccepted();
    // Only the first call in a run has an effect: consent goes to every service and the menu
    // deadline moves to 15 s from now ("Consent specified").
    void SpecifyConsent(bool consent);
    // OnConsentSpecified on every registered service, in registration order.
    static void SpecifyConsentInManagers(bool consentAquired);
    static PolicyPopupData GetDefaultRodoData();
    // The production game server's policy page for this game, over https.
    static std::string ConstructRodoFullPolicyURL();
    // Whether the ad-mediation service has an interstitial ready.
    static bool InterstitialAdsCheck();

private:
    std::shared_ptr<Engine::Sprite> logoBlackResource;
    bool wasConsentSpecifiedSet_ = false;
    // Real time since start after which the menu may open without an interstitial.
    float endTime = 0;
};

} // namespace States
