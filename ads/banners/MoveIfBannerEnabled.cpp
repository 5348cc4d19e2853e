/*
 * Shifts a UI element by an estimated banner height and puts it back when banners are hidden.
 * Adding the component or changing its mode records the element's unshifted y, and later shifts
 * are worked out from that value. Update looks at the hidden flags first, then at the estimate,
 * and hands a changed height to ResetBannerHeight, which writes to the element. The "banners off"
 * flag lives in the current runtime's local storage and is shared by the components, while offsets
 * and heights belong to one component.
 */
#include "ads/banners/MoveIfBannerEnabled.h"

#include "ads/unlock/AdUnlockHandler.h"
#include "core/states/CanvasManager.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <initializer_list>

namespace Common::Managers {

namespace {
// Set once per run.
struct BannersOff {
    bool disabled = false;
};
} // namespace

MoveIfBannerEnabled* MoveIfBannerEnabled::Add(Engine::GameObject* element, Direction direction, Mode mode) {
    auto* move = element->AddComponent<MoveIfBannerEnabled>();
    move->direction = direction;
    move->ChangeMode(mode);
    return move;
}

void MoveIfBannerEnabled::BannerDisabled() {
    Engine::Runtime::Current().Local<BannersOff>().disabled = true;
}

bool MoveIfBannerEnabled::bannerDisabled() {
    return Engine::Runtime::Current().Local<BannersOff>().disabled;
}

bool MoveIfBannerEnabled::CheckIfBannersAreForceHidden() {
    const AdUnlockHandler* handler = AdUnlockHandler::get();
    // A missing handler counts as not ads-free, which leaves the decision to the run's flag.
    return (handler && handler->IsAdsFree()) || bannerDisabled();
}

void MoveIfBannerEnabled::Awake() {
    // ChangeMode may have recorded the offset already; reading it again could take a shifted
    // position for the starting one.
    if (!started) {
        RecordStartingOffset();
    }
}

void MoveIfBannerEnabled::RecordStartingOffset() {
    started = true;
    const Engine::RectTransform* rect = Engine::GetRectTransform(gameObject());
    if (rect) {
        // The recorded value must belong to the property that ResetBannerHeight writes in this
        // mode.
        startingYOffset_ = mode_ == Mode::MOVE ? rect->anchoredPosition().y : rect->offsetMax().y;
    }
}

void MoveIfBannerEnabled::ChangeMode(Mode newMode) {
    if (started) {
        // The shift has to be undone while mode_ still names the old property. Switching first
        // would write the old offset to the new property and leave the old one shifted.
        ResetBannerHeight(0);
    }
    mode_ = newMode;
    RecordStartingOffset();
    lastBannerHeight_ = 0;
    // Zero lets the next Update check at once instead of waiting out the interval.
    nextCheckTime = 0;
}

float MoveIfBannerEnabled::Estimate(bool onlyShown) {
    // Asked in the order Heyzap, AdMob, AddApptr, Appodeal, Fan.
    const HeyzapBannerSize heyzap;
    const AdMobBannerSize admob;
    const AddApptrBannerSize addApptr;
    const AppodealBannerSize appodeal;
    const FanBannerSize fan;
    // With the present estimators AdMob's is the one nonzero size, so it decides the full
    // estimate. Heyzap alone reports a shown banner and measures 0, so onlyShown gives 0.
    float largest = 0;
    for (const BannerSize* size :
         std::initializer_list<const BannerSize*>{&heyzap, &admob, &addApptr, &appodeal, &fan}) {
        if (!onlyShown || size->IsBannerShown()) {
            largest = std::max(largest, size->GetBannerSize());
        }
    }
    return largest;
}

void MoveIfBannerEnabled::Update() {
    const float now = Engine::Time::realtimeSinceStartup();
    if (now <= nextCheckTime) {
        return;
    }
    nextCheckTime = now + checkInterval;
    if (CheckIfBannersAreForceHidden()) {
        if (lastBannerHeight_ != 0) {
            ResetBannerHeight(0);
        }
        return;
    }
    const float pixels = GetAlwaysEnabledBannerSize();
    if (pixels > 0) {
        auto* canvases = Manager::Get<CanvasManager>();
        const Engine::Canvas* canvas = canvases ? canvases->canvas() : nullptr;
        // Turns pixels into canvas units: 108 pixels at a scale factor of 2 are 54 units. Without
        // a canvas or a positive factor, pixels are used as they are.
        const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
        const float units = pixels / scale;
        if (units != lastBannerHeight_) {
            ResetBannerHeight(units);
        }
    } else if (lastBannerHeight_ > 0) {
        ResetBannerHeight(0);
    }
}

void MoveIfBannerEnabled::ResetBannerHeight(float height) {
    lastBannerHeight_ = height;
    Engine::RectTransform* rect = Engine::GetRectTransform(gameObject());
    if (!rect) {
        return;
    }
    const float sign = direction == Direction::DOWN ? -1.0f : 1.0f;
    // Counted from the starting offset, not the current one, so repeated calls don't add up: from
    // 100, a height of 54 gives 46 for DOWN and 154 for UP.
    const float y = startingYOffset_ + sign * height;
    if (mode_ == Mode::MOVE) {
        rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
    } else {
        rect->SetOffsetMax({rect->offsetMax().x, y});
    }
}

} // namespace Common::Managers
