/*
 * Looks up the renderer on the same object, keeps it while it lives and supplies its material for
 * scrolling; without a renderer there is none.
 */
#include "utilities/behaviours/AnimateRendererTextureOffset.h"

namespace Common::Behaviours {

Engine::Renderer* AnimateRendererTextureOffset::rend() {
    if (!foundRenderer.Get()) {
        foundRenderer = GetComponent<Engine::Renderer>();
    }
    return foundRenderer.Get();
}

std::shared_ptr<Engine::Material> AnimateRendererTextureOffset::TargetMaterial() {
    Engine::Renderer* target = rend();
    return target ? target->material() : nullptr;
}

} // namespace Common::Behaviours
