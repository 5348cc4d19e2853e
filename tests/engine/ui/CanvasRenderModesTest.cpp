/*
 * Checks camera-space and world-space canvases by comparing positions projected through a camera
 * with what the pointer hits. The fixture sets up a tilted main camera and switches off its
 * inherited overlay canvas, and each test then builds one canvas in the mode it needs. A frame is
 * run after layout or mode changes, and only then are corners, recorded shapes and hits read.
 */
#include "engine/render/Camera.h"
#include "engine/transform/Transform.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/math/MathPrinters.h"
#include "tests/engine/ui/UITest.h"
#include "tests/support/UIBoxes.h"

using namespace Engine;

namespace {

// The default UI test screen is 1280 x 1024.
class CanvasRenderModesTest : public UITesting::UITest {
protected:
    CanvasRenderModesTest() {
        GameObject* eye = GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        // The offset and the tilt make the first test meaningful: a canvas that ignored the
        // camera's position or rotation would not project onto the screen corners.
        eye->transform().SetPosition({0, 2, -10});
        eye->transform().SetEulerAngles({10, 20, 0});
        camera = eye->AddComponent<Camera>();
        // The fixture's overlay canvas would catch every pointer first.
        canvas->gameObject()->SetActive(false);
    }

    Canvas* MakeCanvas(Canvas::RenderMode mode) {
        Canvas* made = MakeCanvasFor("World UI", 0);
        made->renderMode = mode;
        return made;
    }

    Camera* camera = nullptr;
};

TEST_F(CanvasRenderModesTest, ACameraCanvasFillsTheViewAtItsPlaneDistanceAndIsHitThroughTheCamera) {
    Canvas* hud = MakeCanvas(Canvas::RenderMode::ScreenSpaceCamera);
    hud->worldCamera = camera;
    hud->planeDistance = 5;
    Testing::ImageBox("button", hud->gameObject(), 100, 200, 300, 100);
    test.Frame();

    auto corners = hud->rectTransform()->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right. The projected z is the distance in
    // front of the camera, so it must equal planeDistance, 5.
    Vector3 lowerLeft = camera->WorldToScreenPoint(corners[0]), upperRight = camera->WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(lowerLeft.x, 0, 0.01f);
    EXPECT_NEAR(lowerLeft.y, 0, 0.01f);
    EXPECT_NEAR(lowerLeft.z, 5, 1e-3f);
    EXPECT_NEAR(upperRight.x, 1280, 0.05f);
    EXPECT_NEAR(upperRight.y, 1024, 0.05f);
    // The button spans x 100 to 400 and y 200 to 300 in canvas units, which match pixels here. So
    // (250, 250) is inside it and (50, 250) is left of it.
    EXPECT_EQ(TopAt({250, 250}), "button");
    EXPECT_EQ(TopAt({50, 250}), "none");

    // It follows the camera, and without one it is an overlay again.
    camera->transform().SetPosition({50, 0, 0});
    test.Frame();
    EXPECT_NEAR(camera->WorldToScreenPoint(hud->rectTransform()->GetWorldCorners()[0]).x, 0, 0.01f);
    hud->worldCamera = nullptr;
    test.Frame();
    // As an overlay the canvas has its lower left corner at the world origin, wherever the camera
    // now is.
    EXPECT_EQ(hud->rectTransform()->GetWorldCorners()[0], Vector3(0, 0, 0));
    EXPECT_EQ(TopAt({250, 250}), "button");
}

TEST_F(CanvasRenderModesTest, AWorldCanvasStaysWhereItIsDrawsInItsPlaneAndIsHitThroughTheMainCamera) {
    camera->transform().SetPosition({0, 0, -10});
    camera->transform().SetRotation(Quaternion::identity());
    Canvas* sign = MakeCanvas(Canvas::RenderMode::WorldSpace);
    RectTransform* rt = sign->rectTransform();
    rt->SetSizeDelta({200, 100});
    rt->SetPosition({0, 0, 0});
    rt->SetLocalScale({0.01f, 0.01f, 0.01f}); // 2 x 1 world units
    Testing::ImageBox("panel", sign->gameObject(), 0, 0, 100, 100);
    test.Frame();
    EXPECT_EQ(rt->position(), Vector3(0, 0, 0));
    EXPECT_EQ(rt->sizeDelta(), Vector2(200, 100));

    // Drawn in the canvas's own units: the panel covers its left half.
    UITesting::RecordingDrawList drawn;
    UISystem::Get().Draw(drawn);
    ASSERT_EQ(drawn.shapes.size(), 1u);
    float xMin = 1e9f, xMax = -1e9f;
    for (const UIVertex& v : drawn.shapes[0].fan) {
        xMin = std::min(xMin, v.position.x);
        xMax = std::max(xMax, v.position.x);
    }
    // The canvas is 200 wide around a centred pivot, so its left edge is at -100 and the 100 wide
    // panel ends at 0. The 0.01 scale must not show up in these vertices.
    EXPECT_NEAR(xMin, -100, 1e-3f);
    EXPECT_NEAR(xMax, 0, 1e-3f);

    // At scale 0.01 the panel covers world x from -1 to 0, so -0.5 is its middle and 0.5 lies on
    // the half without a graphic.
    Vector3 onPanel = camera->WorldToScreenPoint({-0.5f, 0, 0});
    Vector3 onBareHalf = camera->WorldToScreenPoint({0.5f, 0, 0});
    EXPECT_EQ(TopAt({onPanel.x, onPanel.y}), "panel");
    EXPECT_EQ(TopAt({onBareHalf.x, onBareHalf.y}), "none");
    // Behind the camera it catches nothing.
    camera->transform().SetPosition({0, 0, 10});
    // The camera still looks along +z, so from z = 10 the canvas at z = 0 is behind it. The same
    // screen point is reused, leaving only the side of the camera to decide.
    EXPECT_EQ(TopAt({onPanel.x, onPanel.y}), "none");
}

} // namespace
