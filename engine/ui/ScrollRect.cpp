/*
 * Scrolls by moving the content's anchored position, then pulling it back into range against the
 * view. Dragging, the wheel and the normalized setters each work out a wanted position and pass it
 * to MoveContentTo, which applies the axis locks, the clamp and the change event. Bounds are
 * measured afresh in the view's local space whenever they are needed, so layout changes are picked
 * up. OnDrag relies on the starting points stored by OnBeginDrag.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

RectTransform* ScrollRect::View() const {
    RectTransform* view = viewport.Get();
    return view ? view : GetRectTransform(gameObject());
}

bool ScrollRect::GetBounds(Bounds& bounds) const {
    RectTransform* view = View();
    RectTransform* moved = content.Get();
    if (!view || !moved) {
        return false;
    }
    auto corners = moved->GetWorldCorners();
    // Inverted extremes, so the first corner replaces both. All four corners count because content
    // rotated against the view can have its lowest x and lowest y at different corners.
    Vector2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
    for (const Vector3& c : corners) {
        Vector3 local = view->InverseTransformPoint(c);
        lo = Vector2::Min(lo, Vector2(local.x, local.y));
        hi = Vector2::Max(hi, Vector2(local.x, local.y));
    }
    Rect r = view->rect();
    bounds = {lo, hi - lo, Vector2(r.x, r.y), r.size()};
    return true;
}

Vector2 ScrollRect::normalizedPosition() const {
    Bounds b;
    if (!GetBounds(b)) {
        return Vector2::zero();
    }
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = b.contentSize[axis] - b.viewSize[axis];
        // Content 300 long starting at -50, in a view 100 long starting at 0, gives 50 / 200 =
        // 0.25. Content that fits hides nothing and reads 0, which also avoids dividing by zero.
        result[axis] = hidden > 0 ? (b.viewMin[axis] - b.contentMin[axis]) / hidden : 0;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    Bounds b;
    if (!GetBounds(b)) {
        return;
    }
    Vector2 anchored = content.Get()->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = b.contentSize[axis] - b.viewSize[axis];
        float wantedMin = b.viewMin[axis] - std::clamp(position[axis], 0.0f, 1.0f) * hidden;
        // Only the shift from the present place is added, so the anchors and pivot need no
        // separate handling.
        anchored[axis] += wantedMin - b.contentMin[axis];
    }
    MoveContentTo(anchored);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition(Vector2(value, verticalNormalizedPosition()));
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition(Vector2(horizontalNormalizedPosition(), value));
}

void ScrollRect::MoveContentTo(Vector2 anchoredPosition) {
    RectTransform* moved = content.Get();
    Vector2 before = moved->anchoredPosition();
    if (!horizontal) {
        anchoredPosition.x = before.x;
    }
    if (!vertical) {
        anchoredPosition.y = before.y;
    }
    moved->SetAnchoredPosition(anchoredPosition);
    // Clamped: the content's edges stay outside the view's (or inside, for small content).
    Bounds b;
    // Measured after the move, which SetAnchoredPosition has already carried into the transform.
    GetBounds(b);
    Vector2 fix;
    for (int axis = 0; axis < 2; ++axis) {
        float low = b.viewMin[axis] - std::max(0.0f, b.contentSize[axis] - b.viewSize[axis]);
        float high = b.viewMin[axis];
        // With content 300 long and a view 100 long from 0, the low edge may lie from -200 to 0,
        // so 30 is fixed by -30. For content that fits, low equals high and its low edge is pinned
        // to the view's.
        float clamped = std::clamp(b.contentMin[axis], std::min(low, high), std::max(low, high));
        fix[axis] = clamped - b.contentMin[axis];
    }
    if (fix != Vector2::zero()) {
        moved->SetAnchoredPosition(anchoredPosition + fix);
    }
    // Compared with the place before the move, so pushing against an end raises no event.
    if (moved->anchoredPosition() != before) {
        onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = View();
    if (!view || !content.Get()) {
        return;
    }
    dragStartLocal_ = view->ScreenToLocal(eventData.position).value_or(Vector2::zero());
    contentStart_ = content.Get()->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = View();
    if (!view || !content.Get()) {
        return;
    }
    // The offset is taken from the drag's start, not added up per event, so clamping at an end
    // builds up no error. Without a local point the offset is zero.
    Vector2 local = view->ScreenToLocal(eventData.position).value_or(dragStartLocal_);
    MoveContentTo(contentStart_ + (local - dragStartLocal_));
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!content.Get()) {
        return;
    }
    Vector2 delta = eventData.scrollDelta;
    // The wheel scrolls vertically, or horizontally when only that is allowed.
    if (!vertical && horizontal) {
        delta = Vector2(delta.y, 0);
    } else {
        // A positive step lowers the content, bringing its upper part into view.
        delta = Vector2(0, -delta.y);
    }
    MoveContentTo(content.Get()->anchoredPosition() + delta * scrollSensitivity);
}

} // namespace Engine
