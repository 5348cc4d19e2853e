/*
 * Lays out rectangles from anchors, pivot and size, and keeps two forms of each position in step:
 * the Transform's local position and anchoredPosition_. placed_ remembers the local position last
 * seen or written, so a difference from it shows that someone moved the object through Transform.
 * Adopt takes such a move into anchoredPosition_, and Place writes the other way. Setters go
 * through Change, which adopts the whole subtree, applies the new value and places the subtree
 * again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/object/ComponentCast.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIShape.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

Rect RectIn(const Rect& parent, const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& sizeDelta,
            const Vector2& pivot) {
    // The size is the anchors' share of the parent plus sizeDelta: in an 800 by 600 parent,
    // anchors (0, 0) to (1, 0) with sizeDelta (-20, 50) give 780 by 50.
    Vector2 size = Vector2::Scale(parent.size(), anchorMax - anchorMin) + sizeDelta;
    // Local coordinates have their origin at the pivot, so pivot (0.5, 0.5) puts that rectangle's
    // corner at (-390, -25).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

} // namespace

GameObject* CreateUIObject(std::string name, GameObject* parent) {
    GameObject* object = GameObject::CreateWithTransform<RectTransform>(std::move(name), parent);
    static_cast<RectTransform&>(object->transform()).SyncTree();
    return object;
}

RectTransform* GetRectTransform(const GameObject* object) {
    return object ? ComponentCast<RectTransform>(&object->transform()) : nullptr;
}

Rect RectTransform::ParentRect() const {
    GameObject* p = gameObject()->parent();
    RectTransform* above = p ? GetRectTransform(p) : nullptr;
    // Without a RectTransform above, the parent rectangle is empty and the size comes to sizeDelta
    // alone.
    return above ? above->rect() : Rect();
}

Rect RectTransform::rect() const {
    // Nothing is cached: each call climbs through the parents' rectangles. The tree walks below
    // pass the parent's rectangle down instead of asking for it at each level.
    return RectIn(ParentRect(), anchorMin_, anchorMax_, sizeDelta_, pivot_);
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // The point between the anchors at the pivot's fraction: anchors 0.25 and 0.75 with pivot 0.5
    // give 0.5.
    Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return Vector2(parentRect.x, parentRect.y) + Vector2::Scale(parentRect.size(), anchor);
}

// Although const, this updates anchoredPosition_ and placed_, so that plain reads can pick up a
// move too.
void RectTransform::Adopt(const Rect& parentRect) const {
    Vector3 local = localPosition();
    if (local.x != placed_.x || local.y != placed_.y) {
        anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference(parentRect);
    }
    placed_ = local;
}

void RectTransform::Place(const Rect& parentRect) {
    Vector2 at = AnchorReference(parentRect) + anchoredPosition_;
    // Starts from the current position so that z, which the layout doesn't govern, is kept.
    Vector3 local = localPosition();
    local.x = at.x;
    local.y = at.y;
    SetLocalPosition(local);
    placed_ = local;
}

void RectTransform::AdoptTree(const Rect& parentRect) const {
    Adopt(parentRect);
    Rect own = RectIn(parentRect, anchorMin_, anchorMax_, sizeDelta_, pivot_);
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        // A child without a RectTransform is passed over along with everything below it.
        if (RectTransform* child = GetRectTransform(gameObject()->GetChild(i))) {
            child->AdoptTree(own);
        }
    }
}

void RectTransform::SyncTree(const Rect& parentRect) {
    // Within Change this finds nothing new, as AdoptTree has just matched placed_, so a freshly
    // set anchoredPosition_ isn't overwritten.
    Adopt(parentRect);
    Place(parentRect);
    Rect own = RectIn(parentRect, anchorMin_, anchorMax_, sizeDelta_, pivot_);
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        if (RectTransform* child = GetRectTransform(gameObject()->GetChild(i))) {
            child->SyncTree(own);
        }
    }
}

void RectTransform::SyncTree() {
    SyncTree(ParentRect());
}

template <class F> void RectTransform::Change(F&& change) {
    // Positions written through Transform are taken in against the old layout first.
    Rect parent = ParentRect();
    // Say a child is anchored to the right edge of a parent 100 wide with pivot 0, and was moved
    // to x = 90: it adopts -10. When the parent grows to 200 it lands at 190. Adopting after the
    // change would give -110 and leave it at 90.
    AdoptTree(parent);
    change();
    SyncTree(parent);
}

Vector2 RectTransform::anchoredPosition() const {
    Adopt(ParentRect());
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    Change([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(const Vector2& v) {
    Change([&] { anchorMax_ = v; });
}

void RectTransform::SetPivot(const Vector2& v) {
    Change([&] { pivot_ = v; });
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
    Change([&] { anchoredPosition_ = v; });
}

void RectTransform::SetSizeDelta(const Vector2& v) {
    Change([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const {
    // The lower-left corner measured from the lower-left anchor: sizeDelta -20 with pivot 0.5 and
    // anchored position 0 gives 10, an inset of 10.
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(const Vector2& v) {
    Change([&] {
        Vector2 offset = v - (anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_));
        sizeDelta_ -= offset;
        // Moves the pivot just enough to hold the opposite corner still. With sizeDelta 100, pivot
        // 0.5 and position 0, setting -30 gives offset 20, size 80 and position 10, and offsetMax
        // stays 50.
        anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
    });
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    Change([&] {
        Vector2 offset = v - (anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_));
        sizeDelta_ += offset;
        // The mirror case: shifting by the pivot's share of the growth keeps offsetMin where it
        // was.
        anchoredPosition_ += Vector2::Scale(offset, pivot_);
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Rect parent = ParentRect();
    // RectIn solved for sizeDelta: size 300 under a parent of 800 with anchors 0 and 1 gives -500.
    Change([&] { sizeDelta_[i] = size - parent.size()[i] * (anchorMax_[i] - anchorMin_[i]); });
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    // Order: bottom-left, top-left, top-right, bottom-right.
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& c : corners) {
        c = TransformPoint(c);
    }
    return corners;
}

Rect RectTransform::WorldBounds() const {
    auto corners = GetWorldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    // A rotated rectangle can have its extremes at any corner, so all four are compared.
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

std::optional<Vector2> RectTransform::ScreenToLocal(const Vector2& screenPoint) const {
    Vector3 origin = TransformPoint(Vector3::zero());
    Vector3 normal = TransformDirection(Vector3::forward());
    const Canvas* root = RootCanvasOf(gameObject());
    // An object with no root canvas is treated as lying in screen pixels.
    if (root && !root->drawsInScreenPixels()) {
        // In the world: the camera's ray through the point meets the rectangle's plane in front.
        Camera* camera = root->eventCamera();
        if (!camera) {
            return std::nullopt;
        }
        Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0));
        float facing = Vector3::Dot(ray.direction, normal);
        // The ray runs along the plane and gives no usable crossing; dividing by a value this
        // small would blow up.
        if (std::abs(facing) < 1e-6f) {
            return std::nullopt;
        }
        float distance = Vector3::Dot(origin - ray.origin, normal) / facing;
        // The plane is crossed behind the ray's start.
        if (distance < 0) {
            return std::nullopt;
        }
        Vector3 local = InverseTransformPoint(ray.GetPoint(distance));
        return Vector2(local.x, local.y);
    }
    // Screen pixels: the screen ray runs along z; meet it with the rectangle's plane.
    if (std::abs(normal.z) < 1e-6f) {
        return std::nullopt;
    }
    // The plane equation solved for z; with the normal along z it is simply origin.z.
    float z =
        origin.z - (normal.x * (screenPoint.x - origin.x) + normal.y * (screenPoint.y - origin.y)) / normal.z;
    Vector3 local = InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, z));
    return Vector2(local.x, local.y);
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
    std::optional<Vector2> local = ScreenToLocal(screenPoint);
    if (!local) {
        return false;
    }
    Rect r = rect();
    // Compared in local space, so rotation and scale need no special care. The edges count as
    // inside, so a point on a border shared by two rectangles is in both.
    return local->x >= r.xMin() && local->x <= r.xMax() && local->y >= r.yMin() && local->y <= r.yMax();
}

} // namespace Engine
