#pragma once

#include "core/states/GameMode.h"
#include "core/states/PolicyPopupData.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <string>

namespace Engine {
class Object;
}
// The feature types the screens name; their features define them.
namespace Common::Managers {
enum class AdReason; // services/stats/AdReason.h
}
namespace Gameplay::Audio {
enum class GameSound : int32_t; // gameplay/audio/GameSound.h
}
namespace GameUI {
class ColorRepeater; // ui/colors/ColorRepeater.h
}

namespace States {

// What the game's screens ask of the features above the core: ads, interface sounds, frame
// statistics, named colours and the consent popups. The game installs its implementation at
// assembly (game/GameScreenServices); with none installed a screen shows no ad, plays no sound,
// reports no frame statistics, keeps its own colours and pushes no consent popup.
class IGameScreenServices {
public:
    virtual ~IGameScreenServices() = default;

    // The services installed in the running runtime, nullptr when none are.
    static IGameScreenServices* Installed();
    // Installs the running game's services (nullptr removes them).
    static void Install(std::shared_ptr<IGameScreenServices> services);

    // The global banner module's switch for the screen's ad context; false without the module.
    virtual bool BannerEnabled(const Engine::Object& screen) = 0;
    // Whether the global banner module wants a banner now (a fresh draw at every call); false
    // without the module.
    virtual bool HasToShowGlobalBanner() = 0;
    // Asks for the banner, logging a refusal.
    virtual void TryToShowBanner() = 0;
    virtual void HideBanner() = 0;
    // The ads-free flag.
    virtual bool IsAdsFree() = 0;
    // Asks for an interstitial in the screen's ad context, without logging a refusal.
    virtual void TryToShowInterstitial(const Engine::Object& screen, Common::Managers::AdReason reason) = 0;
    // The same in a named ad context ("lose" after a lost match).
    virtual void TryToShowInterstitialIn(const std::string& context, Common::Managers::AdReason reason) = 0;
    // Whether the ad mediation has an interstitial ready.
    virtual bool IsInterstitialReady() = 0;

    // Plays the interface sound once, without a parent object.
    virtual void PlayGUISound(Gameplay::Audio::GameSound sound) = 0;
    // The frame-rate reporter of the statistics service, when there is one, counts under `mode`.
    virtual void SetFPSMode(Common::Managers::GameMode mode) = 0;
    // The colour of the named category; nullopt without the colour service.
    virtual std::optional<Engine::Color> ColorFor(const GameUI::ColorRepeater& category) = 0;

    // Whether server-configured consent popups are shown at all ("policy.check.enabled"); false
    // without the consent module.
    virtual bool PolicyPopupsEnabled() = 0;
    // The start may go on: the initial policy was accepted on some start, or the settings model
    // has been downloaded in this one.
    virtual bool AllowToStart() = 0;
    // Pushes the consent popup with the pages due in the screen and `onFinish` (may be empty)
    // when some page is due and the popup state is registered; answers whether it pushed.
    virtual bool PushDuePolicyPopup(const Engine::Object& screen, std::function<void()> onFinish) = 0;
    // Pushes the consent popup with these pages when the popup state is registered; answers
    // whether it pushed.
    virtual bool PushPolicyPopup(std::queue<PolicyPopupData> pages, std::function<void()> onFinish) = 0;
};

} // namespace States
