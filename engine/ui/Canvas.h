#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

namespace Engine {

class Camera;
class RectTransform;

// The root of a UI tree. A canvas below another canvas is an ordinary part of its parent's tree;
// a root canvas (one with no canvas above it) is laid out by the UI system for its render mode:
// - ScreenSpaceOverlay: drawn over everything, its rectangle the screen size divided by its scale
//   factor, centred on the screen and scaled so that world space is screen pixels. Overlay
//   canvases draw in ascending sortingOrder (higher on top; equal orders: the one enabled later).
// - ScreenSpaceCamera: the same rectangle placed in the world facing `worldCamera`,
//   `planeDistance` in front of it and scaled to fill its view, so it is drawn with the scene's
//   depth at that distance (nearer geometry covers it). Without a camera it acts as an overlay.
// - WorldSpace: a rectangle in the world, placed and sized by the game, drawn with the scene's
//   depth by every camera that draws its layer; `worldCamera` (else the main camera) turns
//   pointer positions into rays for hits. A canvas enabled as an overlay and switched to world
//   space afterwards keeps the overlay's screen-sized placement until the game places it.
// The 3-D scene is drawn first, then the canvases in the world, then the overlays. The object
// needs a RectTransform.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    Ref<Camera> worldCamera;
    float planeDistance = 100;

    // Canvas units to screen pixels; set by a CanvasScaler on the same object when there is one.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    // Pixels per world unit of sprites, from the scaler (100 without one).
    float referencePixelsPerUnit() const;

    bool isRootCanvas() const;
    // Its graphics draw in screen pixels: an overlay, or a camera canvas without a camera.
    bool drawsInScreenPixels() const;
    // The camera whose rays hit the canvas: the world camera, or for a world canvas without one
    // the main camera; nullptr for canvases drawn in screen pixels.
    Camera* eventCamera() const;
    // From the root canvas's own space (its local units, which its graphics draw in unless they
    // draw in screen pixels) to the world.
    Matrix4x4 planeToWorldMatrix() const;
    // The outermost canvas this one belongs to (itself for a root canvas).
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;

    // Lays the root canvas out for the current screen size (called every frame by the UI system;
    // setters do it at once).
    void UpdateRootLayout();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1;
};

} // namespace Engine
