/*
 * Carries points between world, camera, viewport and screen space. The way to the screen applies
 * the view and projection matrices but keeps the camera-space z, which ScreenToWorldPoint needs to
 * go back; ScreenPointToRay builds on that. Matrices are computed anew on each call, so a changed
 * field or transform counts at once.
 */
#include "engine/render/Camera.h"

#include "engine/device/Application.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/transform/Transform.h"

#include <cmath>

namespace Engine {

float Camera::aspect() const {
    if (aspect_) {
        return *aspect_;
    }
    return pixelHeight() > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()) : 1.0f;
}

int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->width() : Application::screenWidth();
}

int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height() : Application::screenHeight();
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Scale one keeps camera-space z in world units even when the object is scaled.
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return cameraToWorldMatrix().inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    float nearPlane = nearClipPlane, farPlane = farClipPlane;
    Matrix4x4 p;
    // The first index is the column. Planes at 1 and 3 give z - 2, so 1 maps to -1 and 3 to 1.
    p.m[2][2] = 2.0f / (farPlane - nearPlane);
    p.m[3][2] = -(farPlane + nearPlane) / (farPlane - nearPlane);
    if (orthographic) {
        p.m[0][0] = 1.0f / (orthographicSize * aspect());
        p.m[1][1] = 1.0f / orthographicSize;
        return p;
    }
    float focal = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad / 2.0f);
    p.m[0][0] = focal / aspect();
    p.m[1][1] = focal;
    // Here the result is divided by w = z afterwards: planes at 1 and 3 give (2z - 3) / z, again
    // -1 and 1.
    p.m[2][2] = (farPlane + nearPlane) / (farPlane - nearPlane);
    p.m[3][2] = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    p.m[2][3] = 1.0f;
    p.m[3][3] = 0.0f;
    return p;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
    Vector3 ndc = projectionMatrix().MultiplyPoint(view);
    return {(ndc.x + 1.0f) / 2.0f, (ndc.y + 1.0f) / 2.0f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    Vector3 viewport = WorldToViewportPoint(position);
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    Matrix4x4 projection = projectionMatrix();
    float ndcX = 2.0f * position.x / static_cast<float>(pixelWidth()) - 1.0f;
    float ndcY = 2.0f * position.y / static_cast<float>(pixelHeight()) - 1.0f;
    // Undoes the perspective divide, whose w was the depth: pixel 150 of 200 is 0.5, which at z =
    // 10 and a matrix scale of 1 lies 5 units to the right.
    float w = orthographic ? 1.0f : position.z;
    Vector3 view(ndcX * w / projection.m[0][0], ndcY * w / projection.m[1][1], position.z);
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    Vector3 onNear = ScreenToWorldPoint({position.x, position.y, nearClipPlane});
    // A second point one unit deeper gives the direction: straight forward for an orthographic
    // view, fanning out from the camera for a perspective one.
    Vector3 beyond = ScreenToWorldPoint({position.x, position.y, nearClipPlane + 1.0f});
    return Ray(onNear, beyond - onNear);
}

Camera* Camera::main() {
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (camera->IsEnabled() && camera->gameObject()->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

} // namespace Engine
