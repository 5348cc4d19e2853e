/*
 * Derives a canvas scale factor from the screen size and hands it to the canvas on the same
 * object. Each setter stores its value and calls Apply, which does nothing while the scaler is
 * inactive; OnEnable then applies whatever was stored.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/device/Application.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) {
        return scaleFactor_;
    }
    // The ratios below need a nonzero divisor and the logarithms a positive argument.
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screenWidth <= 0 || screenHeight <= 0) {
        return 1;
    }
    float byWidth = screenWidth / referenceResolution_.x;
    float byHeight = screenHeight / referenceResolution_.y;
    switch (screenMatchMode_) {
    case ScreenMatchMode::Expand:
        return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
        return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    float match = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
    // In logarithmic space opposite ratios cancel out: a 1600 x 300 screen against 800 x 600 gives
    // 2 and 0.5, and a match of 0.5 yields 2^0 = 1, where a plain average would give 1.25.
    return std::pow(2.0f, std::log2(byWidth) * (1 - match) + std::log2(byHeight) * match);
}

void CanvasScaler::Apply() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !IsActiveAndEnabled()) {
        return;
    }
    float factor = ComputeScaleFactor(static_cast<float>(Application::screenWidth()),
                                      static_cast<float>(Application::screenHeight()));
    // Setting the factor lays out the canvas tree, so an unchanged one is skipped.
    if (factor != canvas->scaleFactor()) {
        canvas->SetScaleFactor(factor);
    }
}

void CanvasScaler::OnEnable() {
    Apply();
}

void CanvasScaler::OnDisable() {
    if (Canvas* canvas = GetComponent<Canvas>()) {
        canvas->SetScaleFactor(1);
    }
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    uiScaleMode_ = mode;
    Apply();
}

void CanvasScaler::SetReferenceResolution(const Vector2& resolution) {
    referenceResolution_ = resolution;
    Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    screenMatchMode_ = mode;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    matchWidthOrHeight_ = match;
    Apply();
}

void CanvasScaler::SetScaleFactor(float factor) {
    scaleFactor_ = factor;
    Apply();
}

} // namespace Engine
