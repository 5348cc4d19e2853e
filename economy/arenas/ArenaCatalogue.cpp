/*
 * Builds the arena list and its unlock rules from JSON, one entry at a time. Each entry is parsed
 * into an ArenaData, its chance tables and scene are checked, then MakeArena resolves type names
 * into an ArenaConfig and AddPresentation adds picture and clips. Refuse abandons the entry at
 * whichever step finds a problem, and the two output lists are touched only after the last step,
 * so a refused entry leaves nothing in them. An arena's position in `arenas` is the index its
 * unlock rule refers to.
 */
#include "economy/arenas/ArenaCatalogue.h"

#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/ContentReading.h"
#include "gameplay/content/ContentResources.h"
#include "gameplay/content/ContentTypes.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"
#include "utilities/json/JSONHelper.h"

#include <algorithm>
#include <cmath>

namespace ArenaContent {

using Common::Utils::Field;
using Common::Utils::Required;

// The strings in FieldDescription are the JSON keys, so renaming one changes the content format.
// The type is held by name here and resolved in MakeArena.
struct CrystalChanceData {
    std::string _CrystalType;
    float _Chance = 0;
    float _MaxHP = 0;
    static auto FieldDescription() {
        return std::tuple{Field("_CrystalType", &CrystalChanceData::_CrystalType, Required),
                          Field("_Chance", &CrystalChanceData::_Chance, Required),
                          Field("_MaxHP", &CrystalChanceData::_MaxHP, Required)};
    }
};

struct GemChanceData {
    std::string _GemType;
    float _Chance = 0;
    static auto FieldDescription() {
        return std::tuple{Field("_GemType", &GemChanceData::_GemType, Required),
                          Field("_Chance", &GemChanceData::_Chance, Required)};
    }
};

struct DropCountData {
    int32_t Count = 0;
    float Probability = 0;
    static auto FieldDescription() {
        return std::tuple{Field("Count", &DropCountData::Count, Required),
                          Field("Probability", &DropCountData::Probability, Required)};
    }
};

// The three chance tables are not marked Required, but a missing one stays empty and is then
// refused by CheckChances. `trophiesToUnlock` is optional so that an absent value, which makes no
// rule, differs from an explicit 0, which makes one.
struct ArenaData {
    std::string name;
    std::string _TranslationKey = "arena.name.";
    std::string _Name;
    std::string _Sprite;
    std::string _RecomendedWeaponId;
    int32_t _BuildIndex = 0;
    std::optional<int32_t> trophiesToUnlock;
    std::vector<CrystalChanceData> _CrystalTypeChances;
    std::vector<GemChanceData> _GemTypeChances;
    std::vector<DropCountData> _DropCountChances;
    std::vector<Content::ClipOverrideData> clipsToChange;
    static auto FieldDescription() {
        return std::tuple{Field("name", &ArenaData::name, Required),
                          Field("_TranslationKey", &ArenaData::_TranslationKey),
                          Field("_Name", &ArenaData::_Name),
                          Field("_Sprite", &ArenaData::_Sprite),
                          Field("_RecomendedWeaponId", &ArenaData::_RecomendedWeaponId),
                          Field("_BuildIndex", &ArenaData::_BuildIndex, Required),
                          Field("trophiesToUnlock", &ArenaData::trophiesToUnlock),
                          Field("_CrystalTypeChances", &ArenaData::_CrystalTypeChances),
                          Field("_GemTypeChances", &ArenaData::_GemTypeChances),
                          Field("_DropCountChances", &ArenaData::_DropCountChances),
                          Field("clipsToChange", &ArenaData::clipsToChange)};
    }
};

using Content::Refuse;

// An empty table, a negative or non-finite chance and a table summing to 0 cannot be drawn from.
template <class Rows, class Chance> void CheckChances(const Rows& rows, const std::string& table, Chance chanceOf) {
    if (rows.empty()) {
        Refuse("its " + table + " are empty");
    }
    double sum = 0;
    for (const auto& row : rows) {
        const float chance = chanceOf(row);
        // The finite test is needed for NaN, since NaN < 0 is false and would pass the second test
        // alone.
        if (!std::isfinite(chance) || chance < 0) {
            Refuse("its " + table + " hold a negative or non-finite value");
        }
        sum += chance;
    }
    // Chances are relative here and need not sum to 1: rows of 2 and 6 pass, and so do rows of 0
    // and 1, while rows of 0 and 0 are refused.
    if (!(sum > 0)) {
        Refuse("its " + table + " sum to 0");
    }
}

void CheckScene(const ArenaData& data, const ArenaCatalogue::SceneSpawnPoints& scenes) {
    if (data._BuildIndex < 0) {
        Refuse("its scene build index is negative");
    }
    // An empty function means the caller cannot look scenes up; the sign of the build index has
    // been checked by then all the same.
    if (!scenes) {
        return;
    }
    std::optional<ArenaSceneSpawnPoints> spawnPoints = scenes(data._BuildIndex);
    const std::string scene = "its scene (build index " + std::to_string(data._BuildIndex) + ")";
    if (!spawnPoints) {
        Refuse(scene + " is not an arena scene");
    }
    if (spawnPoints->crystalSpawnPoints <= 0) {
        Refuse(scene + " has no crystal spawn point");
    }
    if (spawnPoints->playerSpawnPoints <= 0) {
        Refuse(scene + " has no player spawn point");
    }
}

std::shared_ptr<ArenaConfig> MakeArena(const ArenaData& data, const ContentTypes& types) {
    auto arena = std::make_shared<ArenaConfig>(data.name);
    arena->_TranslationKey = data._TranslationKey;
    // The display name falls back to the entry's required name when the file gives none.
    arena->_Name = data._Name.empty() ? data.name : data._Name;
    arena->_RecomendedWeaponId = data._RecomendedWeaponId;
    arena->_BuildIndex = data._BuildIndex;
    for (const CrystalChanceData& row : data._CrystalTypeChances) {
        auto crystalType = types.FindCrystalType(row._CrystalType);
        if (!crystalType) {
            Refuse("it names the unknown crystal type " + Content::Quoted(row._CrystalType));
        }
        // Infinity and NaN are refused along with zero and negative values.
        if (!std::isfinite(row._MaxHP) || row._MaxHP <= 0) {
            Refuse("its crystal type " + Content::Quoted(row._CrystalType) + " has no positive hit points");
        }
        // The pointer is moved from here, so the checks above that need it have to come first.
        CrystalTypeChance chance(std::move(crystalType), row._Chance);
        chance._MaxHP = row._MaxHP;
        arena->_CrystalTypeChances.push_back(std::move(chance));
    }
    for (const GemChanceData& row : data._GemTypeChances) {
        auto gemType = types.FindGemType(row._GemType);
        if (!gemType) {
            Refuse("it names the unknown gem type " + Content::Quoted(row._GemType));
        }
        // A gem of this kind can drop from every crystal of the arena, so it needs a score for each.
        for (const CrystalTypeChance& crystal : arena->_CrystalTypeChances) {
            const auto& values = gemType->crystalValues;
            // Compares with the crystal rows built by the loop above, so crystals must be handled
            // before gems. With crystals A and B, a gem type scoring only A is refused.
            if (std::none_of(values.begin(), values.end(),
                             [&](const auto& value) { return value.CrystalType == crystal.CrystalType(); })) {
                Refuse("its gem type " + Content::Quoted(row._GemType) + " has no score for the crystal type " +
                       Content::Quoted(crystal.CrystalType()->GetName()));
            }
        }
        // Moved only after the loop, because `values` refers into the gem type.
        arena->_GemTypeChances.emplace_back(std::move(gemType), row._Chance);
    }
    for (const DropCountData& row : data._DropCountChances) {
        // A count of 0 is accepted, so a table can give a chance to dropping nothing.
        if (row.Count < 0) {
            Refuse("its drop-count chances hold a negative count");
        }
        arena->_DropCountChances.push_back({row.Count, row.Probability});
    }
    return arena;
}

// Called after MakeArena, so pictures and clips are loaded only for arenas whose tables, scene and
// type names have passed.
void AddPresentation(ArenaConfig& arena, const ArenaData& data) {
    const std::string owner = "Arena " + Content::Quoted(data.name);
    arena._Sprite = Content::LoadPicture(data._Sprite, owner);
    arena.arenaClipsChanger = Content::MakeClipsChanger(data.clipsToChange, data.name, owner);
}

} // namespace ArenaContent

using namespace ArenaContent;

ArenaCatalogue ArenaCatalogue::Load(const ContentTypes& types, const SceneSpawnPoints& scenes) {
    // When LoadFile yields nothing, an empty array takes its place and the result is a catalogue
    // without arenas.
    return Read(Content::LoadFile(Path).value_or(Common::Utils::Json::array()), types, scenes);
}

ArenaCatalogue ArenaCatalogue::Read(const Common::Utils::Json& file, const ContentTypes& types,
                                    const SceneSpawnPoints& scenes) {
    ArenaCatalogue catalogue;
    Content::ForEachEntry("Arena", Path, file, [&](const Common::Utils::Json& entry, const std::string&) {
        auto data = Common::Utils::JSONHelper::Deserialize<ArenaData>(entry);
        if (data.name.empty()) {
            Refuse("it has no name");
        }
        // Only accepted arenas are compared, so a name used by a refused entry is still free for a
        // later one.
        for (const auto& earlier : catalogue.arenas) {
            if (earlier->GetName() == data.name) {
                Refuse("an earlier arena has the same name");
            }
        }
        CheckChances(data._CrystalTypeChances, "crystal chances", [](const CrystalChanceData& row) { return row._Chance; });
        CheckChances(data._GemTypeChances, "gem chances", [](const GemChanceData& row) { return row._Chance; });
        CheckChances(data._DropCountChances, "drop-count chances", [](const DropCountData& row) { return row.Probability; });
        CheckScene(data, scenes);
        auto arena = MakeArena(data, types);
        AddPresentation(*arena, data);
        if (data.trophiesToUnlock) {
            // The size before the push_back below is the index this arena is about to get. If the
            // second of three entries is refused, the third gets index 1 and its rule says 1. Keep
            // the two pushes in this order, with no step that can refuse between them.
            catalogue.unlockRules.push_back({static_cast<int32_t>(catalogue.arenas.size()), *data.trophiesToUnlock});
        }
        catalogue.arenas.push_back(std::move(arena));
    });
    return catalogue;
}
