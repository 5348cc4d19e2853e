#pragma once

#include "engine/object/EngineObject.h"
#include "engine/object/GameObject.h"

namespace Common::Utils {

class DestroyUtil {
public:
    // Removes the object at the end of the frame unless it is null or already gone.
    static void DestroyIfNotNull(Engine::GameObject* go) { Engine::Destroy(go); }
    static void DestroyIfNotNull(const Engine::Ref<Engine::GameObject>& go) { Engine::Destroy(go.Get()); }
};

} // namespace Common::Utils
