/*
 * Fills {X} with the size of the change whatever its direction, so 0.75 and 1.25 both give 25.
 */
#include "gameplay/weapons/SoftMulitplierSkill.h"

#include "gameplay/content/weapons/DescriptionText.h"

#include <cmath>

namespace Weapons {

std::string SoftMulitplierSkill::GetDescription() const {
    return DescriptionText::Replace(WeaponSkill::GetDescription(), "{X}",
                                    DescriptionText::WholeNumber(std::fabs(1 - softMultiplier) * 100));
}

} // namespace Weapons
