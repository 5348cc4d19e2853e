#pragma once

#include "engine/math/Color.h"

namespace Engine {
class Image;
}

namespace Common::GameUI {

// The colour fade of the hold controls: while the image's colour is not yet `targetColor`, it is
// set to the blend from `lastTargetColor` to `targetColor` by the real time passed since
// `fadeStartTime`, over `fadeDuration` seconds (at least 0.1). No image, nothing to fade.
void FadeColor(Engine::Image* image, const Engine::Color& lastTargetColor, const Engine::Color& targetColor,
               float fadeStartTime, float fadeDuration);

} // namespace Common::GameUI
