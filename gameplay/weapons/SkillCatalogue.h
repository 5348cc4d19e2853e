#pragma once

#include "utilities/json/Json.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Asset;
}

namespace Weapons {

class WeaponSkill;
class WeaponSkillEffect;
class WeaponStat;

// The shared assets that skill data names: the movement values effects scale, the grounded flag,
// the references to the weapon model in hand, the events skills hear. Answers null for a name it
// does not know.
using SharedAssetLookup = std::function<std::shared_ptr<Engine::Asset>(const std::string& name)>;

// The weapon skills as data. "Content/WeaponSkillEffects" lists the effects by name (a kind and
// that kind's fields: shared values, references and events by their names, stats by their names
// in the stat list, templates by resource path), "Content/WeaponSkills" the skills by name (a
// kind, the effects it applies by name, its chance modifiers, its timing and trigger figures).
// Stat sets list skills by these names; an effect or a skill listed twice is one shared asset with
// one state.
//
// Every skill is disposed by the match's reset event (the shared asset "ResetMatch", raised when
// a match is abandoned and when its summary returns to the menu) as well as by the match result,
// so no effect outlasts a match however it ends.
//
// An entry that does not fit is refused with an error naming it and left out. A multiplier, a
// duration, an attack count or a pool size of 0 or less (or not a number) would divide by zero,
// never undo itself, launch nothing or fire on every attack: such an entry is refused with a warning naming it,
// and so is a skill that names a refused effect.
class SkillCatalogue {
public:
    static constexpr const char* EffectsPath = "Content/WeaponSkillEffects";
    static constexpr const char* SkillsPath = "Content/WeaponSkills";
    static constexpr const char* MatchResetName = "ResetMatch";

    std::vector<std::shared_ptr<WeaponSkillEffect>> effects;
    std::vector<std::shared_ptr<WeaponSkill>> skills;

    // Both files from the built-in resources.
    static SkillCatalogue Load(const std::vector<std::shared_ptr<WeaponStat>>& stats,
                               const SharedAssetLookup& sharedAssets);
    static SkillCatalogue Read(const Common::Utils::Json& effectsFile, const Common::Utils::Json& skillsFile,
                               const std::vector<std::shared_ptr<WeaponStat>>& stats,
                               const SharedAssetLookup& sharedAssets);

    // The skill of that name; null when there is none (or it was refused).
    std::shared_ptr<WeaponSkill> FindSkill(const std::string& name) const;
};

} // namespace Weapons
