#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace Engine {

// Routes the pointers to the UI. Put it with a StandaloneInputModule on one object in the scene;
// the one enabled last is current. Each frame (right after input is read) the module turns the
// touches into pointer events on the objects under them.
class EventSystem : public Component {
public:
    static EventSystem* current();

    // Pixels a pressed pointer must move before dragging starts.
    int pixelDragThreshold = 10;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Moves the selection: OnDeselect to the old object, OnSelect to the new one.
    void SetSelectedGameObject(GameObject* object);

    // Every graphic hit at the point over all root canvases with a GraphicRaycaster, topmost first
    // (higher sortingOrder canvases above lower ones, then later drawn above earlier).
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;
    // A pointer with this id is currently over a UI object.
    bool IsPointerOverGameObject(int pointerId) const;

    // One step of the input module (called by the UI system every frame).
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameObject> selected_;
};

} // namespace Engine
