#pragma once

#include "engine/object/Component.h"

namespace Engine {

class GameObject;

// Settings for a whole subtree: its alpha multiplies into every graphic below (groups nest by
// multiplying), interactable false makes the selectables below non-interactable, blocksRaycasts
// false lets the pointer through the graphics below. A group with ignoreParentGroups ignores the
// groups above it.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    // Kept in [0, 1].
    void SetAlpha(float alpha);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined effect of the enabled groups on `object` and above it.
    static float AlphaAt(const GameObject* object);
    static bool InteractableAt(const GameObject* object);
    static bool BlocksRaycastsAt(const GameObject* object);

private:
    float alpha_ = 1;
};

} // namespace Engine
