/*
 * Works out one step of a fade from elapsed real time and keeps nothing between calls, so callers
 * repeat it every frame.
 */
#include "gameplay/gameui/ColorFade.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Common::GameUI {

void FadeColor(Engine::Image* image, const Engine::Color& lastTargetColor, const Engine::Color& targetColor,
               float fadeStartTime, float fadeDuration) {
    if (!image || image->color == targetColor) {
        return;
    }
    // A fade started at 10 s with duration 0.5 gives t = 0.5 at 10.25 s.
    float t = (Engine::Time::realtimeSinceStartup() - fadeStartTime) / std::max(0.1f, fadeDuration);
    image->color = Engine::Color::Lerp(lastTargetColor, targetColor, t);
}

} // namespace Common::GameUI
