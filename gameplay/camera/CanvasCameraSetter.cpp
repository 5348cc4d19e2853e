/*
 * Switches the referenced canvas to rendering through this object's camera, once at start, so a
 * near clip plane changed later does not move the canvas.
 */
#include "gameplay/camera/CanvasCameraSetter.h"

#include "core/events/values/ReferenceValue.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

void CanvasCameraSetter::Start() {
    Engine::Canvas* canvas = canvasReference ? canvasReference->As<Engine::Canvas>() : nullptr;
    Engine::Camera* camera = GetComponent<Engine::Camera>();
    if (!canvas || !camera) {
        return;
    }
    canvas->renderMode = Engine::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = camera->nearClipPlane + offsetFromNearClip;
}
