#pragma once

#include "gameplay/content/weapons/WeaponStat.h"

#include <memory>
#include <vector>

namespace Weapons {

// The crystal and gem filter shared by the gem stat kinds. A crystal type is accepted when
// AffectAllCrystalTypes is set or it is listed in AffectedCrystals; a gem type likewise. An absent
// type is accepted only through its affect-all flag.
class WeaponStatGemFilter : public WeaponStat {
public:
    using WeaponStat::WeaponStat;

    std::vector<std::shared_ptr<Crystals::CrystalType>> AffectedCrystals;
    bool AffectAllCrystalTypes = false;
    std::vector<std::shared_ptr<Crystals::GemType>> AffectedGems;
    bool AffectAllGemTypes = false;

    bool Accepts(const Crystals::CrystalType* crystalType, const Crystals::GemType* gemType) const;
    // The base text with "{C}" replaced by the descriptions of AffectedCrystals and "{G}" by those
    // of AffectedGems; the affect-all flags do not enter the text.
    std::string GetDescription() const override;
};

} // namespace Weapons
