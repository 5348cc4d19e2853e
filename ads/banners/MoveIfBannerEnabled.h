#pragma once

#include "ads/banners/BannerSize.h"
#include "engine/object/Component.h"

namespace Common::Managers {

// Keeps a UI element clear of the ad networks' banner at the top of the screen: every 0.5 s of
// real time it shifts the element by the estimated banner height (canvas units), moving it
// (MOVE: its anchored position) or lowering its top edge (FLATTEN: its upper offset). The
// estimate is the largest of the networks' estimators whether or not a banner shows, so an
// element is shifted on any device with a known density; only an ads-free game, or banners
// switched off by the server for the run, put elements back at their starting offsets.
class MoveIfBannerEnabled : public Engine::Component {
public:
    enum class Direction { UP = 0, DOWN = 1 };
    enum class Mode { MOVE = 0, FLATTEN = 1 };

    static constexpr float checkInterval = 0.5f;

    // Adds the component to a UI element, its starting offset taken at once.
    static MoveIfBannerEnabled* Add(Engine::GameObject* element, Direction direction = Direction::DOWN,
                                    Mode mode = Mode::MOVE);

    Direction direction = Direction::DOWN;
    Mode mode() const { return mode_; }
    // Undoes the current shift, switches the mode and takes the new starting offset.
    void ChangeMode(Mode newMode);

    // Banners are off for the rest of the run (a downloaded banner probability of 0).
    static void BannerDisabled();
    static bool bannerDisabled();
    // Ads-free, or banners off for the run.
    static bool CheckIfBannersAreForceHidden();

    // The largest estimate of the five estimators, shown or not (pixels).
    float GetAlwaysEnabledBannerSize() const { return Estimate(false); }
    // The largest estimate of the estimators that report a banner shown, at least 0.
    float GetApproximatedBannerSize() const { return Estimate(true); }
    // The largest estimate of the estimators (only of those reporting a banner shown), at least 0.
    static float Estimate(bool onlyShown);
    float GetBannerHeight() const { return GetAlwaysEnabledBannerSize(); }

    float startingYOffset() const { return startingYOffset_; }
    float lastBannerHeight() const { return lastBannerHeight_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void RecordStartingOffset();
    void ResetBannerHeight(float height);

    Mode mode_ = Mode::MOVE;
    float startingYOffset_ = 0;
    bool started = false;
    float nextCheckTime = 0;
    float lastBannerHeight_ = 0;
};

} // namespace Common::Managers
