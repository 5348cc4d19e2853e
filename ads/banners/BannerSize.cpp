/*
 * Estimates the height of an AdMob banner in pixels from the screen's density and diagonal.
 */
#include "ads/banners/BannerSize.h"

#include "engine/device/Application.h"

#include <cmath>

namespace Common::Managers {

float AdMobBannerSize::GetBannerSize() const {
    const float dpi = Engine::Application::screenDpi();
    if (dpi <= 0) {
        return 0;
    }
    // At 320 dpi this is 2 x 91.5 = 183 pixels on a tablet and 2 x 54 = 108 otherwise.
    return dpi / 160.0f * (HasToAssumeDeviceIsTablet() ? 91.5f : 54.0f);
}

bool AdMobBannerSize::HasToAssumeDeviceIsTablet() {
    const float dpi = Engine::Application::screenDpi();
    if (dpi <= 0) {
        return false;
    }
    const float width = static_cast<float>(Engine::Application::screenWidth()) / dpi;
    const float height = static_cast<float>(Engine::Application::screenHeight()) / dpi;
    // 1080 x 1920 pixels at 320 dpi is 3.375 x 6 inches, a diagonal of about 6.9, which counts as
    // a tablet.
    return std::sqrt(width * width + height * height) > 6.0f;
}

} // namespace Common::Managers
