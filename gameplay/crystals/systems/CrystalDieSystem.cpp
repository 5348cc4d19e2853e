/*
 * Reacts to a crystal's death event by spawning the explosion, the debris and the gems, then
 * destroying the crystal. Each gem goes through InitGem, which rolls its gem type, and then
 * CalculateScore, which needs that type. The roll rebuilds the shared GemTypeChances list from the
 * game config and the weapon's stats, then walks it with one random number. Missing config, weapon
 * or templates reduce what is spawned, but the crystal is still removed.
 */
#include "gameplay/crystals/systems/CrystalDieSystem.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/registry/DataAssetsManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/transform/Transform.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/GameConfig.h"
#include "gameplay/content/Gem.h"
#include "gameplay/content/GemType.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/crystals/Crystal.h"
#include "gameplay/crystals/CrystalConfig.h"
#include "gameplay/crystals/DestroyedCrystal.h"
#include "gameplay/crystals/systems/TimedCopy.h"

#include <algorithm>
#include <limits>

namespace Systems {

using Bus = UEM::UniversalEventsMagistral;

CrystalDieSystem::CrystalDieSystem() {
    // The bus is given this object's address, so the system has to stay alive as long as the
    // registration does.
    Bus::Instance().RegisterForEvent<Events::CrystalDieEvent>(
        UEM::EventCallback::Bind(this, &CrystalDieSystem::OnDie), Bus::EventLifeTime::All,
        Bus::ListenerLifeTime::Game);
}

Gameplay::Game::GameConfig* CrystalDieSystem::Config() {
    // A missing registry or asset is not remembered: the pointer stays null and the next call
    // looks again.
    if (!GameConfig) {
        if (auto* registry = Common::Managers::Manager::Get<DataAssetsManager>()) {
            GameConfig = registry->GetAsset<Gameplay::Game::GameConfig>("GameConfig");
        }
    }
    return GameConfig.get();
}

void CrystalDieSystem::OnDie(const UEM::EventContext& context) {
    auto death = context.Translate<Events::CrystalDieEvent>();
    Crystals::Crystal* crystal = death ? death->CrystalData.Get() : nullptr;
    if (!crystal) {
        return; // removed already
    }
    if (const auto& config = crystal->Config(); config && config->Explosion()) {
        SpawnTimedCopy(*config->Explosion(), crystal->transform().position() + config->ExplosionSpawnOffset(),
                       Engine::Quaternion::identity(), ExplosionLifetime);
    }
    SpawnGems(*crystal, death->WeaponData);
    // Comes last, because the steps above still read the crystal's position and config.
    Engine::Destroy(crystal->gameObject());
}

void CrystalDieSystem::SpawnGems(Crystals::Crystal& crystal,
                                 const std::shared_ptr<Weapons::WeaponData>& weaponData) {
    const auto& config = crystal.Config();
    if (!config || !config->GemTemplate()) {
        Engine::Log::Error("Crystal " + crystal.gameObject()->GetName() +
                           " has no broken-crystal template: no gems");
        return;
    }
    const Engine::Vector3 position = crystal.transform().position();
    Engine::GameObject* debris =
        Engine::Instantiate(*config->GemTemplate(), position, Engine::Quaternion::identity());
    auto* broken = debris->GetComponent<DestroyedCrystal>();
    Gameplay::Game::GameConfig* game = Config();
    // Without a game config or a selected arena the count is 0, so the debris still appears but no
    // gems drop.
    int32_t count = game && game->SelectedArena() ? game->SelectedArena()->GetDropCount() : 0;
    if (broken && broken->GemDataTemplate()) {
        for (int32_t i = 0; i < count; ++i) {
            Engine::GameObject* dropped =
                Engine::Instantiate(*broken->GemDataTemplate(), position, Engine::Quaternion::identity());
            if (auto* gem = dropped->GetComponent<Gem>()) {
                // InitGem has to run before CalculateScore, which reads both types it sets.
                InitGem(*gem, config->CrystalType(), weaponData);
                CalculateScore(*gem, weaponData);
            }
        }
    } else if (count > 0) {
        Engine::Log::Error("Broken crystal " + debris->GetName() + " has no gem template: no gems");
    }
    // The search covers the debris and its children. The gems were created as separate objects, so
    // this push is not applied to them.
    for (auto* body : debris->GetComponentsInChildren<Engine::Rigidbody>(true)) {
        body->AddExplosionForce(DebrisForce, position, DebrisRadius, DebrisUpwardsModifier,
                                Engine::ForceMode::Force);
    }
}

void CrystalDieSystem::InitGem(Gem& gem, const std::shared_ptr<Crystals::CrystalType>& crystalType,
                               const std::shared_ptr<Weapons::WeaponData>& weaponData) {
    // Only the gem type is random; the crystal type is taken over from the broken crystal.
    gem.CrystalType = crystalType;
    gem.GemType = GetGemType(crystalType.get(), weaponData);
}

void CrystalDieSystem::CalculateScore(Gem& gem, const std::shared_ptr<Weapons::WeaponData>& weaponData) {
    // A gem gets no type when the chance list is empty, and then it is worth 0.
    if (!gem.GemType) {
        gem.ScoreValue = 0;
        return;
    }
    float base = gem.GemType->BaseScore(gem.CrystalType.get());
    const Weapons::WeaponStats* stats = weaponData ? weaponData->Stats().get() : nullptr;
    // A weapon without stats, or no weapon at all, leaves the base score unchanged.
    gem.ScoreValue = stats ? stats->GetGemValue(base, gem.CrystalType.get(), gem.GemType.get()) : base;
}

std::shared_ptr<Crystals::GemType>
CrystalDieSystem::GetGemType(const Crystals::CrystalType* crystalType,
                             const std::shared_ptr<Weapons::WeaponData>& weaponData) {
    return GetGemType(crystalType, weaponData, Engine::Random::value());
}

// Takes the random number as an argument, so a given v always picks the same entry for the same
// chances. With chances 0.5, 0.3 and 0.2 and v at 0.6, the first step leaves 0.1, which is not
// above 0.3, so the second entry is chosen.
std::shared_ptr<Crystals::GemType>
CrystalDieSystem::GetGemType(const Crystals::CrystalType* crystalType,
                             const std::shared_ptr<Weapons::WeaponData>& weaponData, float v) {
    ValidGemTypeChance(weaponData, crystalType);
    if (GemTypeChances.empty()) {
        Engine::Log::Error("The selected arena lists no gem type: the gem has none");
        return nullptr;
    }
    size_t i = 0;
    // The comparison is strict, so a v of exactly 0.5 stays on a first entry of 0.5. A NaN chance
    // makes it false at once, which selects the first entry.
    while (i < GemTypeChances.size() && v - GemTypeChances[i].Chance() > 0) {
        v -= GemTypeChances[i].Chance();
        ++i;
    }
    // Rounding can make the chances add up to slightly less than 1, so a v near 1 may walk past
    // the end; the clamp then gives the last entry.
    return GemTypeChances[std::min(i, GemTypeChances.size() - 1)].GemType();
}

// Works in two passes, because the sum is known only after every weight has been computed. Weights
// 2, 1 and 1 add up to 4 and become 0.5, 0.25 and 0.25.
void CrystalDieSystem::ValidGemTypeChance(const std::shared_ptr<Weapons::WeaponData>& weaponData,
                                          const Crystals::CrystalType* crystalType) {
    // Starts empty on each call, since the weights depend on both the weapon and the crystal type;
    // old entries would otherwise stay in the list and in the walk.
    GemTypeChances.clear();
    float sum = 0;
    const Weapons::WeaponStats* stats = weaponData ? weaponData->Stats().get() : nullptr;
    if (Gameplay::Game::GameConfig* game = Config()) {
        for (const GemTypeChance& entry : game->GemTypeChances()) {
            float chance =
                stats ? stats->GetGemTypePropability(entry.Chance(), crystalType, entry.GemType().get())
                      : entry.Chance();
            // A new entry is added to this system's own list, so normalising it does not touch the
            // arena's chances.
            GemTypeChances.emplace_back(entry.GemType(), chance);
            sum += chance;
        }
    }
    for (GemTypeChance& entry : GemTypeChances) {
        // Guards the division: a sum of 0 would give no usable chances.
        if (sum > 0) {
            entry.NormalizeChance(sum);
        } else {
            entry._Chance = std::numeric_limits<float>::quiet_NaN(); // nothing usable: the first entry wins
        }
    }
    LastWeaponData = weaponData;
}

} // namespace Systems
