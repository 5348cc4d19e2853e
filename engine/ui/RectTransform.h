#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/transform/Transform.h"

#include <array>
#include <optional>
#include <string>

namespace Engine {

class GameObject;

// The transform of a UI object: a rectangle placed relative to its parent's rectangle. Each edge
// hangs on an anchor (a fraction of the parent's rectangle: anchorMin for the left and bottom
// edges, anchorMax for the right and top); sizeDelta is how much larger the rectangle is than the
// span between its anchors, and anchoredPosition is where its pivot lies relative to the anchor
// reference point (the anchors' span, lerped by the pivot). With both anchors at one point the
// size is sizeDelta itself.
//
// The layout writes the ordinary local position (x, y from the anchors, z kept), so world
// placement, parenting, rotation and scale all work through Transform. Writing the local or world
// position directly moves anchoredPosition to match. Under a canvas drawn in screen pixels, world
// space is screen pixels (origin bottom-left, Y up). Draw order is sibling order: later siblings on top.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(const Vector2& v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& v);
    // Lower-left corner relative to the lower-left anchor, upper-right relative to the upper-right.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& v);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& v);
    // Makes the size along one axis `size`, keeping the anchors and the pivot's place.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space (the pivot at the origin).
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // The x-y bounds of the world corners (screen pixels under a canvas drawn in screen pixels).
    Rect WorldBounds() const;
    // The local point of the rectangle's plane under a screen point (nothing when the plane is
    // seen edge-on or, in the world, lies behind the canvas's event camera or has none), and
    // whether that point lies inside the rectangle (edges included).
    std::optional<Vector2> ScreenToLocal(const Vector2& screenPoint) const;
    bool ContainsScreenPoint(const Vector2& screenPoint) const;

    // Brings the local position (and those of the descendants) in line with the layout. The UI
    // system calls it every frame; the setters above do it at once.
    void SyncTree();

private:
    // The parent's local rectangle (an empty one at the origin when the parent is not a UI object).
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    // Takes a local position written through Transform into anchoredPosition.
    void Adopt(const Rect& parentRect) const;
    void AdoptTree(const Rect& parentRect) const;
    void Place(const Rect& parentRect);
    void SyncTree(const Rect& parentRect);
    void SyncChildren();
    template <class F> void Change(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchoredPosition_;
    // The local position the layout last wrote.
    mutable Vector3 placed_;
};

// A new UI object (one with a RectTransform) under `parent`.
GameObject* CreateUIObject(std::string name, GameObject* parent = nullptr);
// The RectTransform of a UI object, nullptr for other objects.
RectTransform* GetRectTransform(const GameObject* object);

} // namespace Engine
