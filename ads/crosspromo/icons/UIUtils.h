#pragma once

#include "engine/math/Vector2.h"

namespace Engine {
class RectTransform;
}

namespace Common::Managers {

// Places rectangles on the screen by fractions of its width and height.
class UIUtils {
public:
    // The centre of the rectangle's four world corners as fractions of the screen (for a canvas
    // drawn in screen pixels, where world space is screen pixels).
    static Engine::Vector2 GetPercentPosOnScreen(const Engine::RectTransform& rectTransform);
    // Anchors the rectangle at the position (fractions of its parent) and moves it inwards in
    // steps until it lies within the screen, at most maxFitTries steps.
    static void FitOnScreen(Engine::RectTransform& rectTransform, Engine::Vector2 percentPosOnScreen, int maxFitTries,
                            float alignToFitPercentStep);
    // The same with the world corners of `screenTransform` as the borders.
    static void FitOnScreen(Engine::RectTransform& rectTransform, const Engine::RectTransform& screenTransform,
                            Engine::Vector2 percentPos, int maxFitTries, float alignToFitPercentStep);

private:
    // One edge corrected per try: the left, else the bottom, else the right, else the top.
    static void moveTillItFits(Engine::RectTransform& rectTransform, Engine::Vector2 position, float left,
                               float bottom, float right, float top, int maxFitTries, float step);
};

} // namespace Common::Managers
