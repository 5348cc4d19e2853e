/*
 * Supplies the material of the graphic found beside this component, or null when there is none.
 */
#include "utilities/behaviours/AnimateGraphicTextureOffset.h"

namespace Common::Behaviours {

Engine::Graphic* AnimateGraphicTextureOffset::graphic() {
    // The search is repeated while the reference is empty, so a graphic added later is found.
    if (!foundGraphic.Get()) {
        foundGraphic = GetComponent<Engine::Graphic>();
    }
    return foundGraphic.Get();
}

std::shared_ptr<Engine::Material> AnimateGraphicTextureOffset::TargetMaterial() {
    Engine::Graphic* target = graphic();
    return target ? target->material() : nullptr;
}

} // namespace Common::Behaviours
