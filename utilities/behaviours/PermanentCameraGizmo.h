#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/render/Camera.h"

namespace Common::Behaviours {

// Outline settings for drawing its camera while a scene is made; nothing reads them at run time.
class PermanentCameraGizmo : public Engine::Component {
public:
    Engine::Color color = Engine::Color::white();
    float maxFar = 1000;
    float maxAspect = 2;

    // The camera of the same object, looked up at first use.
    Engine::Camera* GetCamera();

private:
    Engine::Ref<Engine::Camera> cam;
};

} // namespace Common::Behaviours
