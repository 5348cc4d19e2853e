/*
 * Answers questions about one arena from its own tables and from the asset registry. Both the
 * crystal table and the registry category are searched in order and the first match wins, so a
 * crystal type listed twice uses its first hit points.
 */
#include "gameplay/content/ArenaConfig.h"

#include "core/events/registry/DataAssetsManager.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/weapons/DescriptionText.h"

#include <algorithm>

std::string ArenaConfig::Name() const {
    return Weapons::DescriptionText::Translate(_TranslationKey, _Name);
}

int32_t ArenaConfig::GetDropCount() const {
    return GetDropCount(Engine::Random::value());
}

int32_t ArenaConfig::GetDropCount(float v) const {
    if (_DropCountChances.empty()) {
        return 0;
    }
    size_t index = 0;
    // With probabilities 0.5, 0.3 and 0.2, a draw of 0.6 leaves about 0.1 after the first entry,
    // and the second entry's count is returned.
    while (index < _DropCountChances.size() && v - _DropCountChances[index].Probability > 0) {
        v -= _DropCountChances[index].Probability;
        ++index;
    }
    // A draw above the sum of the probabilities walks past the end, so the index is clamped.
    return _DropCountChances[std::min(index, _DropCountChances.size() - 1)].Count;
}

int32_t ArenaConfig::GetIndex() const {
    const auto* registry = Common::Managers::Manager::Get<DataAssetsManager>();
    if (!registry) {
        return -1;
    }
    auto arenas = registry->GetAssetsFromCategory<ArenaConfig>(CategoryName);
    if (!arenas) {
        return -1;
    }
    for (size_t index = 0; index < arenas->size(); ++index) {
        // The asset itself is compared, so an equal copy is not found.
        if ((*arenas)[index].get() == this) {
            return static_cast<int32_t>(index);
        }
    }
    return -1;
}

float ArenaConfig::GetCrystalHP(const Crystals::CrystalType* crystalType) const {
    for (const CrystalTypeChance& entry : _CrystalTypeChances) {
        if (entry.CrystalType().get() == crystalType) {
            return entry.MaxHP();
        }
    }
    Engine::Log::Error("Arena " + GetName() + " lists no crystal type " +
                       (crystalType ? crystalType->GetName() : std::string("(none)")));
    return 0;
}
