#pragma once

#include "engine/object/Object.h"

#include <functional>
#include <string>

namespace Common::Waterfall {

// Called by a step that cannot show its ad, at once or later.
using OnShowAdFailed = std::function<void()>;
// Called when the network reports the result of a rewarded show.
using OnShowRewardedAdCompleted = std::function<void(bool watchedAdTillTheEnd)>;

// One way of showing an ad through one ad network.
class IAdWaterfallStep : public Engine::Object {
public:
    virtual void ShowInterstitialAd(const std::string& adTag, OnShowAdFailed onShowAdFailed) = 0;
    virtual void ShowRewardedAd(const std::string& adTag, OnShowRewardedAdCompleted onShowRewardedAdCompleted,
                                OnShowAdFailed onShowAdFailed) = 0;
    virtual void ShowBanner(const std::string& adTag, OnShowAdFailed onShowAdFailed) = 0;
    virtual void HideBanner() = 0;

    // The step's description in the waterfall's detailed log: its full type name unless the step
    // says more.
    virtual std::string ToString() const { return GetType().FullName(); }
};

} // namespace Common::Waterfall
