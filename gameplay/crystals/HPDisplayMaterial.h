#pragma once

#include "engine/object/EngineObject.h"
#include "gameplay/crystals/HPDisplayBase.h"
#include "gameplay/helpers/LerpHelper.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Material;
class MeshRenderer;
} // namespace Engine

// A crystal's health as a float parameter of its material: after a hit the renderers take this
// display's own copy of their material, whose parameter moves to the new share of health over
// ChangeTime seconds of game time; at full health they get the shared material back.
class HPDisplayMaterial : public HPDisplayBase {
public:
    std::vector<Engine::Ref<Engine::MeshRenderer>> Renderers;
    std::string MaterialPropName = "_Fill";
    float ChangeTime = 0.5f;

    // This display's copy of the shared material, made on first need.
    const std::shared_ptr<Engine::Material>& DamageMaterial();
    const ::LerpHelper& Lerp() const { return LerpHelper; }

    // Ignored while the component is disabled or before its first frame has started.
    void SetHPPercent(float percent) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetMaterial(const std::shared_ptr<Engine::Material>& material);

    std::shared_ptr<Engine::Material> _Material;
    std::shared_ptr<Engine::Material> _OrginalMaterial;
    ::LerpHelper LerpHelper{1, 1, 1};
    bool started_ = false;
};
