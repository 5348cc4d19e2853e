#pragma once

#include "engine/object/Component.h"

namespace Engine {

class RectTransform;

// The root of a UI tree drawn over the screen. A root canvas (one with no canvas above it) is
// laid out by the UI system: its rectangle is the screen size divided by its scale factor, centred
// on the screen and scaled so that world space is screen pixels. Root canvases draw in ascending
// sortingOrder (higher on top; equal orders: the one enabled later on top). A canvas below
// another canvas is an ordinary part of its parent's tree. The object needs a RectTransform.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;

    // Canvas units to screen pixels; set by a CanvasScaler on the same object when there is one.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    // Pixels per world unit of sprites, from the scaler (100 without one).
    float referencePixelsPerUnit() const;

    bool isRootCanvas() const;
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
