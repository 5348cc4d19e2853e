/*
 * Turns an object to face a camera, using the camera's rotation and not its position, so objects
 * facing the same camera end up parallel wherever they stand.
 */
#include "gameplay/camera/CameraFacing.h"

#include "engine/render/Camera.h"
#include "engine/transform/Transform.h"

Engine::Vector3 CameraFacing::GetAxis(Axis axis) {
    switch (axis) {
    case Axis::Down:
        return Engine::Vector3::down();
    case Axis::Left:
        return Engine::Vector3::left();
    case Axis::Right:
        return Engine::Vector3::right();
    case Axis::Forward:
        return Engine::Vector3::forward();
    case Axis::Back:
        return Engine::Vector3::back();
    case Axis::Up:
    default:
        return Engine::Vector3::up();
    }
}

void CameraFacing::Awake() {
    if (_referenceCamera.Get() == nullptr) {
        _referenceCamera = Engine::Camera::main();
    }
    Engine::Camera* camera = _referenceCamera.Get();
    if (camera == nullptr) {
        return;
    }
    Engine::Quaternion view = camera->transform().rotation();
    // Back, turned by the view, points against the camera's line of sight, so the object's forward
    // side meets the viewer; `reverseFace` turns it away.
    Engine::Vector3 direction = reverseFace ? Engine::Vector3::forward() : Engine::Vector3::back();
    transform().LookAt(transform().position() + view * direction, view * GetAxis(axis));
}
