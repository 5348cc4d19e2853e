#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/object/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Ray.h"

#include <memory>
#include <optional>

namespace Engine {

class RenderTexture;

// A view of the world onto the whole screen (or into its target texture). Camera space is the camera object's space without its
// scale: left-handed, looking along +Z, Y up. Screen points are pixels from the bottom-left corner;
// viewport points run from 0 to 1 over the screen. In both, z is the distance in front of the
// camera along its forward direction.
class Camera : public Component {
public:
    bool orthographic = false;
    // Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    // Half the view's height in world units (orthographic).
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // What the camera's picture starts from: the active scene's sky colour, its own background
    // colour, only a cleared depth (drawing over the cameras before it) or nothing.
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    // Cameras draw in ascending depth, later ones over earlier ones.
    float depth = 0;
    // Layers it draws (bit i: layer i).
    int cullingMask = -1;
    // Draws into this texture instead of onto the screen, before the cameras of the screen; its
    // size is then the camera's pixel size.
    std::shared_ptr<RenderTexture> targetTexture;

    // Width over height: the screen's, unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }
    int pixelWidth() const;
    int pixelHeight() const;

    Matrix4x4 worldToCameraMatrix() const;
    // Camera space to clip space: x and y to -1..1 across the view, z from -1 at the near plane to 1
    // at the far plane; w is the camera-space z for a perspective view, 1 for an orthographic one.
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    // The world point at screen (x, y), position.z in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    // The ray from the near plane through the screen point (its z is not used).
    Ray ScreenPointToRay(const Vector3& position) const;

    // The box reaches into the view (it is not wholly beyond one of the six clip planes).
    bool CanSee(const Bounds& box) const;
    // The layer of the object is in the culling mask.
    bool DrawsLayer(int layer) const { return (cullingMask & (1 << (layer & 31))) != 0; }

    // The first enabled camera on an active object tagged "MainCamera", across the loaded scenes
    // in search order; nullptr when there is none.
    static Camera* main();

private:
    Matrix4x4 cameraToWorldMatrix() const;
    std::optional<float> aspect_;
};

} // namespace Engine
