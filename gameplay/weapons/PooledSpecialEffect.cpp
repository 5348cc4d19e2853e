/*
 * Hands out inactive copies of a template and makes poolInitSize more when none is free; clearing
 * the pool keeps the empty vector, which the next request fills again.
 */
#include "gameplay/weapons/PooledSpecialEffect.h"

#include "engine/object/GameObject.h"

#include <algorithm>

namespace Weapons {

void PooledSpecialEffect::Grow() {
    if (!specialHitTemplate) {
        return;
    }
    for (int32_t i = 0; i < poolInitSize; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(*specialHitTemplate);
        copy->SetActive(false);
        effectPool->push_back(copy);
    }
}

Engine::GameObject* PooledSpecialEffect::GetHitObject() {
    if (!effectPool) {
        effectPool.emplace();
        Grow();
    }
    // Dead references go first, because the inactive test below dereferences every entry.
    std::erase_if(*effectPool, [](const auto& object) { return !object; });
    auto inactive = [](const auto& object) { return !object->activeSelf(); };
    if (std::ranges::none_of(*effectPool, inactive)) {
        Grow();
    }
    // Still nothing inactive here means Grow made no copies.
    auto found = std::ranges::find_if(*effectPool, inactive);
    return found == effectPool->end() ? nullptr : found->Get();
}

void PooledSpecialEffect::DisableEffect() {
    if (effectPool) {
        effectPool->clear();
    }
}

} // namespace Weapons
