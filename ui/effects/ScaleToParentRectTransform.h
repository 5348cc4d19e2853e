#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/routines/Routine.h"

#include <vector>

namespace Engine {
class Animator;
class GameObject;
} // namespace Engine

// On a 3-D model shown inside a UI rectangle (its parent): scales the model until its box, as the
// main camera sees it, fills scaleFactor of the parent rectangle along the tighter of the two
// axes. It resizes once a frame from its start until the scale settles (at least two passes), and
// keeps its animator switched off meanwhile; a model the camera sees no size of is tried again
// every frame without a change.
class ScaleToParentRectTransform : public Engine::Component {
public:
    // The objects whose renderers give the model's size; every renderer of the model when empty.
    std::vector<Engine::Ref<Engine::GameObject>> activerenderers;
    // The share of the parent rectangle to fill.
    float scaleFactor = 0.75f;
    Engine::Ref<Engine::Animator> animator;
    // Below this squared change of scale the size is final.
    float epsilon = 0.05f;

    bool Settled() const { return settled; }

protected:
    void Start() override;

private:
    Engine::Routine Fit();
    // The model's and the parent's extent in viewport units (x, y); nothing without a main camera
    // or a parent rectangle.
    bool Extents(Engine::Vector2& model, Engine::Vector2& parent) const;

    Engine::Vector3 previousScale = Engine::Vector3::zero();
    bool settled = false;
};
