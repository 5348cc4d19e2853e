#pragma once

#include "engine/object/EngineObject.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

namespace Common::Managers {

// The test ads that the local ad networks draw in their fill mode: plain panels over every screen
// with a "Close" button, on an overlay canvas of their own that outlives scene loads. A full-screen
// ad (interstitial, rewarded video, offer) covers and blocks the game; the banner is a strip at
// the top of the screen as tall as the networks' estimated banner.
class TestAdPanel {
public:
    enum class Kind { Interstitial, RewardedVideo, Offer, Banner };

    // Shows a panel of that kind; `onClose` runs once, when its close button is clicked. The
    // panel is destroyed on close.
    static Engine::GameObject* Show(Kind kind, const std::string& detail, std::function<void()> onClose);
    // Destroys a panel without running its close action.
    static void Remove(Engine::GameObject* panel);
    // The close button of the panel of that kind shown now, nullptr when none is.
    static Engine::Button* CloseButtonOf(Kind kind);
    // The object names of the panels ("TestInterstitial", "TestRewardedVideo", "TestOffer",
    // "TestBanner").
    static const char* NameOf(Kind kind);
};

} // namespace Common::Managers
