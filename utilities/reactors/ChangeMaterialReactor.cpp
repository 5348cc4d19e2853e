/*
 * Awake finds the renderer and records the material in the chosen slot; React and Restore both go
 * through ChangeMaterialTo, differing only in the material they pass. Without a renderer all of
 * them do nothing.
 */
#include "utilities/reactors/ChangeMaterialReactor.h"

#include <stdexcept>
#include <string>

namespace Common::Behaviours::Reactors {

void ChangeMaterialReactor::CheckIndex(const Engine::Renderer& renderer) const {
    // Slots count from zero: with 2 materials, index 1 passes and index 2 throws.
    if (materialIndex >= static_cast<uint32_t>(renderer.materialCount())) {
        throw std::out_of_range("ChangeMaterialReactor: material slot " + std::to_string(materialIndex) +
                                " of a renderer with " + std::to_string(renderer.materialCount()) + " materials");
    }
}

void ChangeMaterialReactor::Awake() {
    rend = replaceMaterialIn.Get() ? replaceMaterialIn.Get() : GetComponent<Engine::Renderer>();
    if (Engine::Renderer* renderer = rend.Get()) {
        // Must come before the indexing below, which has no bounds check of its own.
        CheckIndex(*renderer);
        baseMaterial = renderer->materials()[materialIndex];
    }
}

void ChangeMaterialReactor::React() {
    ChangeMaterialTo(newMaterial);
}

void ChangeMaterialReactor::Restore() {
    ChangeMaterialTo(baseMaterial);
}

void ChangeMaterialReactor::ChangeMaterialTo(const std::shared_ptr<Engine::Material>& mat) {
    Engine::Renderer* renderer = rend.Get();
    if (!renderer) {
        return;
    }
    // Checked again on each change, because materialIndex is public and may differ from the value
    // Awake checked.
    CheckIndex(*renderer);
    // The list is a copy: change the slot, then assign the whole list back.
    std::vector<std::shared_ptr<Engine::Material>> list = renderer->materials();
    list[materialIndex] = mat;
    renderer->SetMaterials(std::move(list));
}

} // namespace Common::Behaviours::Reactors
