#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectTransform;

// Moves `content` inside `viewport` (its own rectangle when unset) by dragging and by the mouse
// wheel, keeping the content within the viewport (clamped movement, no inertia). The normalized
// position runs from 0 (content scrolled to its left or bottom end) to 1 (right or top end).
// Put a RectMask2D on the viewport to clip the content to it.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    // Canvas units per wheel step.
    float scrollSensitivity = 1;
    UIEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData&) override {}
    void OnScroll(PointerEventData& eventData) override;

private:
    RectTransform* View() const;
    // The content's and the view's rectangles in the view's space.
    struct Bounds {
        Vector2 contentMin, contentSize, viewMin, viewSize;
    };
    bool GetBounds(Bounds& bounds) const;
    void MoveContentTo(Vector2 anchoredPosition);

    Vector2 dragStartLocal_;
    Vector2 contentStart_;
};

} // namespace Engine
