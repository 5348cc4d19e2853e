#pragma once

#include "engine/resources/Asset.h"
#include "gameplay/content/CrystalTypeChance.h"
#include "gameplay/content/GemTypeChance.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AudioClipsChanger;

namespace Crystals {
class CrystalType;
}

// The configuration data asset of one arena: its name and picture, the weapon recommended for it,
// the build index of its scene, which crystal types spawn there with what chance and hit points,
// which gem types drop and how many gems a broken crystal drops. The arena's index, which player
// cards, room keys, unlock rules and settings contexts carry, is its position in the data-asset
// category "ArenaConfigs".
class ArenaConfig : public Engine::Asset {
public:
    // One entry of the drop-count table: a number of gems and its probability.
    struct DropCountChance {
        int32_t Count = 0;
        float Probability = 0;
    };

    static constexpr const char* CategoryName = "ArenaConfigs";

    using Engine::Asset::Asset;

    // Key of the arena's name; also its identifier in the match statistics.
    std::string _TranslationKey = "arena.name.";
    // Name shown when the key has no translation.
    std::string _Name;
    std::shared_ptr<Engine::Sprite> _Sprite;
    // Item id of the weapon recommended for this arena.
    std::string _RecomendedWeaponId;
    // Build index of the scene loaded for a match in this arena.
    int32_t _BuildIndex = 0;
    std::vector<CrystalTypeChance> _CrystalTypeChances;
    std::vector<GemTypeChance> _GemTypeChances;
    std::vector<DropCountChance> _DropCountChances;
    // Clip overrides applied over the restored defaults whenever this arena is selected; may be
    // empty.
    std::shared_ptr<AudioClipsChanger> arenaClipsChanger;

    const std::string& Id_Name() const { return _TranslationKey; }
    // The translation of the key, _Name without one.
    std::string Name() const;
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return _Sprite; }
    const std::string& RecomendedWeaponId() const { return _RecomendedWeaponId; }
    int32_t BuildIndex() const { return _BuildIndex; }
    const std::shared_ptr<AudioClipsChanger>& ArenaClipsChanger() const { return arenaClipsChanger; }
    const std::vector<CrystalTypeChance>& CrystalTypeChances() const { return _CrystalTypeChances; }
    const std::vector<GemTypeChance>& GemTypeChances() const { return _GemTypeChances; }
    const std::vector<DropCountChance>& DropCountChances() const { return _DropCountChances; }

    // The number of gems one destroyed crystal drops, for one uniform draw from [0, 1].
    int32_t GetDropCount() const;
    // The same for the draw v: the entries are walked from the first, subtracting each
    // probability from v while the rest stays above 0; the entry reached (the last one when the
    // table runs out) gives the count. 0 for an empty table.
    int32_t GetDropCount(float v) const;
    // The position of this asset in the category "ArenaConfigs" of the data-asset registry; -1
    // when it is not listed there (or there is no registry).
    int32_t GetIndex() const;
    // The hit points of the first crystal entry of that type. A type the arena does not list
    // logs an error naming both and answers 0.
    float GetCrystalHP(const Crystals::CrystalType* crystalType) const;
};
