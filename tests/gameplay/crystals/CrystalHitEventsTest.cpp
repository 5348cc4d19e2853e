/*
 * Checks the two ways to build a crystal hit event: from hit data for an ordinary hit, or from a
 * damage number for a special one.
 */
#include "core/events/payloads/MatchEvents.h"
#include "gameplay/content/WeaponHitData.h"
#include "gameplay/content/weapons/WeaponData.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(Payloads, CrystalHitsTellOrdinaryFromSpecial) {
    auto weapon = std::make_shared<Weapons::WeaponData>("Axe");
    Events::CrystalHitEvent ordinary(
        weapon, std::make_shared<const WeaponHitData>(Engine::Vector3(), Engine::Vector3()), nullptr);
    Events::CrystalHitEvent special(weapon, nullptr, 12.5f);
    EXPECT_FALSE(ordinary.SpecialHit);
    // An ordinary hit has no direct damage, marked by NaN; isnan is needed because NaN equals
    // nothing, itself included.
    EXPECT_TRUE(std::isnan(ordinary.DirectDamage));
    EXPECT_TRUE(ordinary.WeaponHitData);
    EXPECT_TRUE(special.SpecialHit);
    EXPECT_FALSE(special.WeaponHitData);
    EXPECT_EQ(special.DirectDamage, 12.5f);
    EXPECT_EQ(Events::CrystalDieEvent(special).WeaponData, weapon);
}

} // namespace
