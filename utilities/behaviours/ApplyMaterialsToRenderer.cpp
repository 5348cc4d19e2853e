/*
 * Finds the renderer at each enable and reassigns the list every frame, overriding materials set
 * elsewhere in between.
 */
#include "utilities/behaviours/ApplyMaterialsToRenderer.h"

namespace Common::Behaviours {

void ApplyMaterialsToRenderer::OnEnable() {
    render = GetComponent<Engine::Renderer>();
}

void ApplyMaterialsToRenderer::Update() {
    if (Engine::Renderer* renderer = render.Get()) {
        renderer->SetMaterials(materials);
    }
}

} // namespace Common::Behaviours
