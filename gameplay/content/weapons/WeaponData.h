#pragma once

#include "engine/resources/Asset.h"

#include <memory>
#include <string>

class AudioClipsChanger;

namespace Weapons {

class WeaponStats;

// The data asset of one weapon. It refers to its parts and owns none of them. Weapons are owned by
// shared pointers; whoever holds one by a plain pointer (a reference value) reaches its owner
// through shared_from_this.
class WeaponData : public Engine::Asset, public std::enable_shared_from_this<WeaponData> {
public:
    using Engine::Asset::Asset;

    // Key of the weapon's name; also its identifier in statistics.
    std::string _TranslationKey = "weapon.name.";
    // Name shown when the key has no translation.
    std::string _Name;
    // The model spawned into the player's hand.
    std::shared_ptr<Engine::Prefab> _Template;
    // The current stat set; an upgrade swaps in the set of the new level.
    std::shared_ptr<WeaponStats> _Stats;
    // Card picture.
    std::shared_ptr<Engine::Sprite> _Sprite;
    // Effect spawned where a melee hit lands.
    std::shared_ptr<Engine::Prefab> _HitTemplate;
    // Clip overrides applied when the weapon is selected; may be empty.
    std::shared_ptr<::AudioClipsChanger> _AudioClipsChanger;

    const std::string& Id_Key() const { return _TranslationKey; }
    // The translation of the key, _Name without one.
    std::string Name() const;
    const std::shared_ptr<Engine::Prefab>& Template() const { return _Template; }
    const std::shared_ptr<WeaponStats>& Stats() const { return _Stats; }
    void SetStats(std::shared_ptr<WeaponStats> stats) { _Stats = std::move(stats); }
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return _Sprite; }
    const std::shared_ptr<Engine::Prefab>& HitTemplate() const { return _HitTemplate; }
    const std::shared_ptr<::AudioClipsChanger>& AudioClipsChanger() const { return _AudioClipsChanger; }
};

} // namespace Weapons
