/*
 * Swaps the model under a holder, and the item's icon, to suit a level. Start must sort the
 * configurations before Equip, since FindMeshIndex relies on ascending levels; SetTemplate then
 * applies the index found.
 */
#include "economy/items/EquipMesh.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/transform/Transform.h"
#include "gameplay/items/ItemDefinition.h"

#include <algorithm>

namespace ItemVInventory {

void EquipMesh::Start() {
    // A stable sort keeps equal levels in their listed order, and FindMeshIndex picks the last of
    // them.
    std::stable_sort(templatesConfig.begin(), templatesConfig.end(),
                     [](const MeshChangeData& a, const MeshChangeData& b) { return a.level < b.level; });
}

void EquipMesh::Equip(int32_t level) {
    if (!templateHolder.Get()) {
        TryGetTemplateHolder(level);
    }
    if (templateHolder.Get()) {
        SetTemplate(FindMeshIndex(level));
    }
}

int32_t EquipMesh::FindMeshIndex(int32_t level) const {
    // With levels 1, 5 and 10, level 7 gives index 1, and level 0 falls back to index 0.
    int32_t found = 0;
    for (size_t index = 1; index < templatesConfig.size(); ++index) {
        if (templatesConfig[index].level <= level) {
            found = static_cast<int32_t>(index);
        }
    }
    return found;
}

void EquipMesh::SetTemplate(int32_t index) {
    Engine::GameObject* holder = templateHolder.Get();
    if (!holder || index < 0 || static_cast<size_t>(index) >= templatesConfig.size()) {
        return;
    }
    // Counting down keeps the remaining indexes right even if a destroyed child leaves the list at
    // once.
    for (int child = holder->childCount() - 1; child >= 0; --child) {
        Engine::Destroy(holder->GetChild(child));
    }
    const MeshChangeData& config = templatesConfig[static_cast<size_t>(index)];
    if (config.template_) {
        if (Engine::GameObject* model = Engine::Instantiate(*config.template_, holder)) {
            model->transform().SetLocalPosition(Engine::Vector3());
            model->transform().SetLocalRotation(Engine::Quaternion::identity());
        }
    }
    if (auto* definition = holder->GetComponentInParent<ItemDefinition>(true)) {
        definition->itemSprite = config.sprite;
    }
}

} // namespace ItemVInventory
