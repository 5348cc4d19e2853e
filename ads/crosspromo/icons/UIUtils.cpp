/*
 * Converts a rectangle's place into screen fractions and nudges rectangles inside given borders.
 * The two FitOnScreen overloads choose the borders, and moveTillItFits then sets the anchors and
 * measures the resulting corners afresh on each try.
 */
#include "ads/crosspromo/icons/UIUtils.h"

#include "engine/device/Application.h"
#include "engine/ui/RectTransform.h"

namespace Common::Managers {

Engine::Vector2 UIUtils::GetPercentPosOnScreen(const Engine::RectTransform& rectTransform) {
    Engine::Vector3 sum;
    for (const Engine::Vector3& corner : rectTransform.GetWorldCorners()) {
        sum = sum + corner;
    }
    // Corners at x 100, 100, 300 and 300 on a screen 1000 wide give 800 / 4 / 1000 = 0.2.
    return {sum.x / 4 / static_cast<float>(Engine::Application::screenWidth()),
            sum.y / 4 / static_cast<float>(Engine::Application::screenHeight())};
}

void UIUtils::FitOnScreen(Engine::RectTransform& rectTransform, Engine::Vector2 percentPosOnScreen, int maxFitTries,
                          float alignToFitPercentStep) {
    moveTillItFits(rectTransform, percentPosOnScreen, 0, 0, static_cast<float>(Engine::Application::screenWidth()),
                   static_cast<float>(Engine::Application::screenHeight()), maxFitTries, alignToFitPercentStep);
}

void UIUtils::FitOnScreen(Engine::RectTransform& rectTransform, const Engine::RectTransform& screenTransform,
                          Engine::Vector2 percentPos, int maxFitTries, float alignToFitPercentStep) {
    const auto corners = screenTransform.GetWorldCorners();
    moveTillItFits(rectTransform, percentPos, corners[0].x, corners[0].y, corners[2].x, corners[2].y, maxFitTries,
                   alignToFitPercentStep);
}

void UIUtils::moveTillItFits(Engine::RectTransform& rectTransform, Engine::Vector2 position, float left, float bottom,
                             float right, float top, int maxFitTries, float step) {
    // With a parent 1000 wide and a step of 0.01, a left edge at -25 moves to -15, -5 and 5, and
    // the fourth try finds that it fits. A rectangle larger than the borders cannot fit, so the
    // try limit is what ends the loop.
    for (int tries = 0; tries < maxFitTries; ++tries) {
        rectTransform.SetAnchorMin(position);
        rectTransform.SetAnchorMax(position);
        rectTransform.SetAnchoredPosition(Engine::Vector2::zero());
        const auto corners = rectTransform.GetWorldCorners();
        const Engine::Vector3& lowerLeft = corners[0];
        const Engine::Vector3& upperRight = corners[2];
        if (lowerLeft.x < left) {
            position.x += step;
        } else if (lowerLeft.y < bottom) {
            // Touching the left or bottom border is accepted, while touching the right or top one
            // still causes a step.
            position.y += step;
        } else if (upperRight.x >= right) {
            position.x -= step;
        } else if (upperRight.y >= top) {
            position.y -= step;
        } else {
            return;
        }
    }
}

} // namespace Common::Managers
