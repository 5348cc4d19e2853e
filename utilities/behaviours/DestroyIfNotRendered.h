#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/render/Renderer.h"

// Removes its object in the first frame in which its renderer (the given one, else the first on
// the object or below it) is seen by no camera.
class DestroyIfNotRendered : public Engine::Component {
public:
    Engine::Ref<Engine::Renderer> rend;

protected:
    void Start() override;
    void Update() override;
};
