#pragma once

#include "engine/object/EngineObject.h"
#include "engine/resources/Asset.h"
#include "gameplay/weapons/WeaponSkillEffect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Weapons {

// The effects that put objects into the arena take them from a pool of copies of their template:
// made on first use, made again when every copy is busy, copies that went with their scene dropped.
// Disabling the effect empties the pool; the copies stay in the scene until it goes, and the next
// use makes a fresh set.
class PooledSpecialEffect : public WeaponSkillEffect {
public:
    std::shared_ptr<Engine::Prefab> specialHitTemplate;
    // Run time: the copies made so far; none until first use.
    std::optional<std::vector<Engine::Ref<Engine::GameObject>>> effectPool;
    int32_t poolInitSize;

    // The first inactive copy, poolInitSize more copies (inactive, at the root of the active
    // scene) made first when none is free; null without a template or a pool size.
    Engine::GameObject* GetHitObject();
    void DisableEffect() override;

protected:
    PooledSpecialEffect(std::string name, int32_t initSize)
        : WeaponSkillEffect(std::move(name)), poolInitSize(initSize) {}

private:
    void Grow();
};

} // namespace Weapons
