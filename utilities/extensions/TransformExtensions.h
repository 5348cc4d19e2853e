#pragma once

#include "engine/math/Vector3.h"
#include "engine/transform/Transform.h"

#include <string>
#include <string_view>
#include <vector>

// Helpers over the scene tree. Removals are the engine's deferred removal at the end of the frame.
namespace Common::Utils::TransformExtensions {

// The world position with one coordinate replaced.
void SetPositionX(Engine::Transform& t, float newX);
void SetPositionY(Engine::Transform& t, float newY);
void SetPositionZ(Engine::Transform& t, float newZ);
// A copy of the vector with one coordinate replaced.
inline Engine::Vector3 SetPositionX(Engine::Vector3 v, float newX) {
    return {newX, v.y, v.z};
}
inline Engine::Vector3 SetPositionY(Engine::Vector3 v, float newY) {
    return {v.x, newY, v.z};
}
inline Engine::Vector3 SetPositionZ(Engine::Vector3 v, float newZ) {
    return {v.x, v.y, newZ};
}
inline float GetPositionX(const Engine::Transform& t) {
    return t.position().x;
}
inline float GetPositionY(const Engine::Transform& t) {
    return t.position().y;
}
inline float GetPositionZ(const Engine::Transform& t) {
    return t.position().z;
}

// The names from the root down to the object, joined with "/" ("Canvas/Panel/Button").
std::string GetPath(const Engine::Transform& transform);

// Walks down along the names of path (split at "/" and "\"). With clearFromClone a piece that
// names no child may match the first child whose name contains it and "Clone", or else is
// skipped. Null when the walk meets no child.
Engine::Transform* GetChildByPath(Engine::Transform& transform, std::string_view path, bool clearFromClone);

// Depth first, the object itself first, then each child's subtree in child order.
Engine::Transform* FindChildRecursively(Engine::Transform& t, std::string_view name);
std::vector<Engine::Transform*> FindChildrenRecursively(Engine::Transform& t, std::string_view name);
std::vector<Engine::Transform*> FindChildrenContainingRecursively(Engine::Transform& t,
                                                                  std::string_view name);

// The layer of the object and every object below it.
void SetLayerRecursively(Engine::Transform& t, int layer);

// The object itself when so named, else the nearest ancestor so named, else null.
Engine::Transform* FindParentRecursively(Engine::Transform& t, std::string_view name);

// Removes every direct child, first child first.
void DestroyAllChildren(Engine::Transform& t);

} // namespace Common::Utils::TransformExtensions
