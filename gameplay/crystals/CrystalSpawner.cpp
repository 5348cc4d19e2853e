/*
 * Replaces a placeholder object with a crystal as soon as it awakes. Awake calls Spawn, which
 * draws a type from the game config's chances, looks up the template built for it and instantiates
 * that at the placeholder's position and rotation. The draw itself is static and can be given its
 * number, so it gives the same result for the same input.
 */
#include "gameplay/crystals/CrystalSpawner.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/random/Random.h"
#include "engine/transform/Transform.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GameConfig.h"
#include "gameplay/crystals/CrystalConfig.h"
#include "gameplay/crystals/CrystalTemplate.h"

#include <algorithm>

std::shared_ptr<Crystals::CrystalType>
CrystalSpawner::FindTypeToSpawn(const std::vector<CrystalTypeChance>& chances) {
    return FindTypeToSpawn(chances, Engine::Random::value());
}

std::shared_ptr<Crystals::CrystalType>
CrystalSpawner::FindTypeToSpawn(const std::vector<CrystalTypeChance>& chances, float v) {
    if (chances.empty()) {
        return nullptr;
    }
    size_t i = 0;
    // With chances 0.5, 0.3 and 0.2, a draw of 0.6 passes the first entry, leaving 0.1, and stops
    // at the second.
    while (i < chances.size() && v - chances[i].Chance() > 0) {
        v -= chances[i].Chance();
        ++i;
    }
    // Chances that add up to less than the draw run i past the end, so it is held to the last
    // entry.
    return chances[std::min(i, chances.size() - 1)].CrystalType();
}

std::shared_ptr<Crystals::CrystalTemplate>
CrystalSpawner::GetCrystalToSpawn(const Crystals::CrystalType* type) const {
    for (const auto& crystal : Crystals) {
        if (crystal && crystal->Config && crystal->Config->CrystalType().get() == type) {
            return crystal;
        }
    }
    return nullptr;
}

Engine::GameObject* CrystalSpawner::Spawn() {
    auto type =
        FindTypeToSpawn(GameConfig ? GameConfig->CrystalTypeChances() : std::vector<CrystalTypeChance>{});
    auto crystal = GetCrystalToSpawn(type.get());
    if (!crystal) {
        Engine::Log::Error(
            "Crystal spawner " + gameObject()->GetName() + " has no crystal of type " +
            (type ? type->GetName() : std::string("(none: no arena or an empty crystal table)")));
        return nullptr;
    }
    Engine::Transform& own = transform();
    Engine::GameObject* parent = gameObject()->parent();
    return Engine::Instantiate(*crystal, own.position(), own.rotation(), parent);
}

void CrystalSpawner::Awake() {
    Spawn();
    // Comes after Spawn, which still reads this object's transform and parent, and happens even
    // when nothing was spawned.
    Engine::Destroy(gameObject());
}
