#pragma once

namespace Common::Managers {

// What an ad network's banner measures. The networks draw their banner over the game at the top
// of the screen and cannot be asked for its size, so each network's banner is estimated from the
// screen's density and size (pixels).
class BannerSize {
public:
    virtual ~BannerSize() = default;
    virtual bool IsBannerShown() const = 0;
    virtual float GetBannerSize() const = 0;
};

// The family of per-network estimators.
class HeyzapBannerSize : public BannerSize {
public:
    bool IsBannerShown() const override { return true; }
    float GetBannerSize() const override { return 0; }
};

// dpi / 160 x 91.5 on a tablet (a diagonal above 6 inches), x 54 otherwise; 0 at 0 dpi.
class AdMobBannerSize : public BannerSize {
public:
    bool IsBannerShown() const override { return false; }
    float GetBannerSize() const override;
    // The screen's diagonal, sqrt((width / dpi)^2 + (height / dpi)^2) inches, is above 6.
    static bool HasToAssumeDeviceIsTablet();
};

class AddApptrBannerSize : public AdMobBannerSize {
public:
    float GetBannerSize() const override { return 0; }
};

class AppodealBannerSize : public AdMobBannerSize {
public:
    float GetBannerSize() const override { return 0; }
};

class FanBannerSize : public AdMobBannerSize {
public:
    float GetBannerSize() const override { return 0; }
};

} // namespace Common::Managers
