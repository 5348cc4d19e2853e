#pragma once

#include "ads/facade/AdsHandler.h"
#include "core/managers/Manager.h"
#include "core/states/UIConnectedState.h"
#include "engine/object/EngineObject.h"
#include "engine/object/GameObject.h"
#include "game/GameScreenServices.h"
#include "game/ModelManager.h"
#include "gameplay/audio/GameSound.h"
#include "services/stats/GameMode.h"
#include "services/stats/StatsManager.h"

#include <memory>
#include <utility>

namespace States {

// The base of every game screen: on top of its view it handles the opening sound, the global
// banner, the automatic interstitial, the frame-statistics mode and the check for due consent
// popups.
template <class T> class NimboUIState : public Common::Managers::States::UI::UIConnectedState<T> {
    using Base = Common::Managers::States::UI::UIConnectedState<T>;

public:
    // Whether a screen asks for an interstitial when it starts, and with which reason.
    struct AutoAdsConfig {
        bool autoShowOnStart = true;
        Common::Managers::StatsManager::AdReason properAdReason =
            Common::Managers::StatsManager::AdReason::KOVEL_CURRENCY;
    };

    // Scene data: play a sound when the screen starts, and which.
    bool playSoundOnStart = false;
    Gameplay::Audio::GameSound playSoundOnStartSound = Gameplay::Audio::GameSound::WINDOW_SLIDE_IN;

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
        modelManager = Common::Managers::Manager::Get<Gameplay::ModelManager>();
        TryShowBanner();
        if (autoAdsConfig().autoShowOnStart) {
            TryToShowAd();
        }
        SetFPSMode(Common::Managers::GameMode::Interface);
    }

    void UpdateState() override {
        if (!canShowBanner() || !GameScreenServices::HasToShowGlobalBanner(modelManager.Get())) {
            Common::Managers::AdsHandler::HideBanner();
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
        return GameScreenServices::BannerEnabled(modelManager.Get(), *this);
    }
    // A new default configuration at every call.
    virtual AutoAdsConfig autoAdsConfig() const { return {}; }

    // Plays that interface sound once.
    void PlayGUISound(Gameplay::Audio::GameSound sound) { GameScreenServices::PlayGUISound(sound); }
    // Sets the frame-rate reporter's mode when the statistics service has one.
    void SetFPSMode(Common::Managers::GameMode mode) { GameScreenServices::SetFPSMode(mode); }
    // Asks for the global banner when this screen allows it and one is due, logging a refusal.
    void TryShowBanner() {
        if (canShowBanner() && GameScreenServices::HasToShowGlobalBanner(modelManager.Get())) {
            Common::Managers::AdsHandler::TryToShowBanner(true);
        }
    }
    // Asks for an interstitial in this screen's ad context unless the player is ads-free.
    void TryToShowAd() {
        if (GameScreenServices::IsAdsFree()) {
            return;
        }
        Common::Managers::AdsHandler::TryToShowVideo(GameScreenServices::AdContext(*this),
                                                     autoAdsConfig().properAdReason, false);
        shownInterstitial = true;
    }

    // An interstitial was asked for at this start.
    bool shownInterstitial = false;

protected:
    // The game's model manager, taken at every start.
    Engine::Ref<Gameplay::ModelManager> modelManager;
};

} // namespace States
