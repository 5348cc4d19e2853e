#pragma once

#include "core/states/IGameScreenServices.h"

namespace Game {

// The game's screen services: the ads facade, the global banner module and the ads-free flag for
// the ads, the clip cache and the interface mixer group for the sounds, the statistics service's
// frame-rate reporter, the named colours and the consent popups of the model's consent module.
class GameScreenServices : public States::IGameScreenServices {
public:
    // Installs a GameScreenServices in the running runtime.
    static void Install();

    bool BannerEnabled(const Engine::Object& screen) override;
    bool HasToShowGlobalBanner() override;
    void TryToShowBanner() override;
    void HideBanner() override;
    bool IsAdsFree() override;
    void TryToShowInterstitial(const Engine::Object& screen, Common::Managers::AdReason reason) override;
    void TryToShowInterstitialIn(const std::string& context, Common::Managers::AdReason reason) override;
    bool IsInterstitialReady() override;

    void PlayGUISound(Gameplay::Audio::GameSound sound) override;
    void SetFPSMode(Common::Managers::GameMode mode) override;
    std::optional<Engine::Color> ColorFor(const GameUI::ColorRepeater& category) override;

    bool PolicyPopupsEnabled() override;
    bool AllowToStart() override;
    bool PushDuePolicyPopup(const Engine::Object& screen, std::function<void()> onFinish) override;
    bool PushPolicyPopup(std::queue<States::PolicyPopupData> pages, std::function<void()> onFinish) override;
};

} // namespace Game
