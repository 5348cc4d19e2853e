/*
 * Marks the root rather than this object, so parents and siblings persist too.
 */
#include "core/managers/PersistAcrossScenes.h"

#include "engine/object/GameObject.h"

namespace Common::Utils {

void PersistAcrossScenes::Awake() {
    Engine::DontDestroyOnLoad(gameObject()->root());
}

} // namespace Common::Utils
