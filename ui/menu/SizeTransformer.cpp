/*
 * Turns an element's width into a width and a horizontal position through two curves, keeping the
 * last width so that replaced curves can take effect without a new one.
 */
#include "ui/menu/SizeTransformer.h"

#include "engine/ui/RectTransform.h"

namespace MainMenu {

void SizeTransformer::UpdateSize(float size) {
    // Kept even when there is no rectangle, so a later SetCurves still starts from the latest
    // width.
    lastSize_ = size;
    Engine::RectTransform* rectangle = Engine::GetRectTransform(gameObject());
    if (!rectangle) {
        return;
    }
    const float width = Size.Evaluate(size);
    const Engine::Vector2 current = rectangle->sizeDelta();
    rectangle->SetSizeDelta({width, AlsoYSize ? width : current.y});
    const Engine::Vector2 position = rectangle->anchoredPosition();
    rectangle->SetAnchoredPosition({PositionX.Evaluate(size), position.y});
}

void SizeTransformer::SetCurves(const Common::Behaviours::AnimationCurve& position,
                                const Common::Behaviours::AnimationCurve& size) {
    PositionX = position;
    Size = size;
    UpdateSize(lastSize_);
}

} // namespace MainMenu
