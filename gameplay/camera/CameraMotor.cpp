/*
 * Steps back from a point above the anchor along the view direction, which keeps that point in the
 * middle of the view.
 */
#include "gameplay/camera/CameraMotor.h"

#include "gameplay/camera/CameraPreset.h"

void CameraMotor::Follow(const CameraPreset& preset, const Engine::Quaternion& view) {
    Engine::Transform* target = anchor.Get();
    if (target == nullptr) {
        return;
    }
    Engine::Vector3 focus = target->position() + Engine::Vector3::up() * preset.height;
    transform().SetPosition(focus - view * Engine::Vector3::forward() * preset.distance);
    transform().SetRotation(view);
}
