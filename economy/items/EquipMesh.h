#pragma once

#include "engine/object/EngineObject.h"
#include "gameplay/items/AbstractEquipmentBehaviour.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Prefab;
class Sprite;
} // namespace Engine

namespace ItemVInventory {

// An equipment behaviour that shows a model chosen by level under a holder object and gives the
// item the matching icon. A subclass says where the holder comes from.
class EquipMesh : public AbstractEquipmentBehaviour {
public:
    struct MeshChangeData {
        int32_t level = 0;
        std::shared_ptr<Engine::Prefab> template_;
        std::shared_ptr<Engine::Sprite> sprite;
    };

    std::vector<MeshChangeData> templatesConfig;
    Engine::Ref<Engine::GameObject> templateHolder;

    // Sorts the configurations by ascending level.
    void Start() override;
    // Asks for a holder when none is set, then shows the model of the level.
    void Equip(int32_t level) override;
    // Replaces the holder's children by the configuration's model (at local zero, identity
    // rotation) and gives the nearest item definition above the holder the configuration's icon.
    virtual void SetTemplate(int32_t index);
    // Sets templateHolder for the level when it can.
    virtual void TryGetTemplateHolder(int32_t level) = 0;
    // The last configuration from index 1 on whose level is at most `level`, else 0.
    virtual int32_t FindMeshIndex(int32_t level) const;
};

} // namespace ItemVInventory
