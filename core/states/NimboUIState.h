#pragma once

#include "core/managers/Manager.h"
#include "core/model/AbstractModelManager.h"
#include "core/states/GameMode.h"
#include "core/states/IGameScreenServices.h"
#include "core/states/UIConnectedState.h"
#include "engine/object/EngineObject.h"
#include "engine/object/GameObject.h"

#include <memory>
#include <utility>

namespace States {

// The base of every game screen: on top of its view it handles the opening sound, the global
// banner, the automatic interstitial, the frame-statistics mode and the check for due consent
// popups, through the game's screen services (IGameScreenServices).
template <class T> class NimboUIState : public Common::Managers::States::UI::UIConnectedState<T> {
    using Base = Common::Managers::States::UI::UIConnectedState<T>;

public:
    // Whether a screen asks for an interstitial when it starts, and with which reason.
    struct AutoAdsConfig {
        bool autoShowOnStart = true;
        // The value 0, KOVEL_CURRENCY.
        Common::Managers::AdReason properAdReason{};
    };

    // Scene data: play a sound when the screen starts, and which (1, WINDOW_SLIDE_IN).
    bool playSoundOnStart = false;
    Gameplay::Audio::GameSound playSoundOnStartSound{1};

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override {
        Base::StartState(std::move(startParameter));
        shownInterstitial = false;
        // Restarted so that the view's widgets run their activation behaviour again.
        Engine::GameObject* view = this->connector()->gameObject();
        view->SetActive(false);
        view->SetActive(true);
        if (playSoundOnStart) {
            PlayGUISound(playSoundOnStartSound);
        }
        modelManager = Common::Managers::Manager::Get<Common::Managers::AbstractModelManager>();
        TryShowBanner();
        if (autoAdsConfig().autoShowOnStart) {
            TryToShowAd();
        }
        SetFPSMode(Common::Managers::GameMode::Interface);
    }

    void UpdateState() override {
        IGameScreenServices* services = IGameScreenServices::Installed();
        if (services && (!canShowBanner() || !services->HasToShowGlobalBanner())) {
            services->HideBanner();
        }
        this->CheckPolicy(nullptr);
    }

    void UnfreezeState() override {
        Base::UnfreezeState();
        this->pushedPolicyPopup = false;
        SetFPSMode(Common::Managers::GameMode::Interface);
        TryShowBanner();
    }

    // Whether this screen may show the banner: its ad context's switch by default.
    virtual bool canShowBanner() const {
        IGameScreenServices* services = IGameScreenServices::Installed();
        return services && services->BannerEnabled(*this);
    }
    // A new default configuration at every call.
    virtual AutoAdsConfig autoAdsConfig() const { return {}; }

    // Plays that interface sound once.
    void PlayGUISound(Gameplay::Audio::GameSound sound) {
        if (IGameScreenServices* services = IGameScreenServices::Installed()) {
            services->PlayGUISound(sound);
        }
    }
    // Sets the frame-rate reporter's mode when the statistics service has one.
    void SetFPSMode(Common::Managers::GameMode mode) {
        if (IGameScreenServices* services = IGameScreenServices::Installed()) {
            services->SetFPSMode(mode);
        }
    }
    // Asks for the global banner when this screen allows it and one is due, logging a refusal.
    void TryShowBanner() {
        IGameScreenServices* services = IGameScreenServices::Installed();
        if (services && canShowBanner() && services->HasToShowGlobalBanner()) {
            services->TryToShowBanner();
        }
    }
    // Asks for an interstitial in this screen's ad context unless the player is ads-free.
    void TryToShowAd() {
        IGameScreenServices* services = IGameScreenServices::Installed();
        if (!services || services->IsAdsFree()) {
            return;
        }
        services->TryToShowInterstitial(*this, autoAdsConfig().properAdReason);
        shownInterstitial = true;
    }

    // An interstitial was asked for at this start.
    bool shownInterstitial = false;

protected:
    // The game's model manager, taken at every start.
    Engine::Ref<Common::Managers::AbstractModelManager> modelManager;
};

} // namespace States
