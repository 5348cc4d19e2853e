/*
 * Checks that a component on a camera object finds a canvas through a shared reference and
 * attaches it to that camera. The setup happens once, when the component starts, so a frame has to
 * run before the canvas is inspected.
 */
#include "gameplay/camera/CanvasCameraSetter.h"

#include "core/events/values/ReferenceValue.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;

TEST(CanvasCameraSetterTest, PutsTheReferencedCanvasJustBeyondTheCamerasNearPlane) {
    Testing::TestRuntime test;
    auto reference = std::make_shared<ReferenceValue>("GameplayCanvas");
    auto* canvas = Engine::CreateUIObject("Canvas")->AddComponent<Engine::Canvas>();
    reference->SetValue(canvas);
    GameObject* eye = GameObject::Create("Camera");
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->nearClipPlane = 0.3f;
    eye->AddComponent<CanvasCameraSetter>()->canvasReference = reference;
    test.Frame(); // set up when it starts, laid out after the frame's updates
    EXPECT_EQ(canvas->renderMode, Engine::Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera.Get(), camera);
    // The near plane at 0.3 plus a gap of 0.01, so the canvas is not clipped.
    EXPECT_FLOAT_EQ(canvas->planeDistance, 0.31f);
    EXPECT_NEAR(canvas->rectTransform()->position().z, 0.31f, 1e-5f);

    // Nothing referenced, or no camera: nothing changes.
    auto empty = std::make_shared<ReferenceValue>("Nothing");
    GameObject::Create("No camera")->AddComponent<CanvasCameraSetter>()->canvasReference = reference;
    eye->AddComponent<CanvasCameraSetter>()->canvasReference = empty;
    // A setter that still acted would now give 1.01. The unchanged 0.31 covers both new setters
    // and also shows that the first one does not follow later changes of the near plane.
    camera->nearClipPlane = 1;
    test.Frame();
    EXPECT_FLOAT_EQ(canvas->planeDistance, 0.31f);
}

} // namespace
