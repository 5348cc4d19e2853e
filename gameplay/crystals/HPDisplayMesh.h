#pragma once

#include "engine/object/EngineObject.h"
#include "gameplay/crystals/HPDisplayBase.h"

#include <vector>

namespace Engine {
class GameObject;
}

// Crack meshes that appear as a crystal loses health: each is shown exactly while the share of
// health left is at most its StartShow, so cracks with a higher StartShow appear earlier.
class HPDisplayMesh : public HPDisplayBase {
public:
    struct MeshPercent {
        Engine::Ref<Engine::GameObject> Mesh;
        float StartShow = 0;
    };

    std::vector<MeshPercent> Meshes;

    void SetHPPercent(float percent) override;
};
