/*
 * Builds weapon effects and skills from two JSON lists and links them to shared assets and stats.
 * Each entry is deserialized into a flat data struct, checked, and turned by Reader into an object
 * of the class its kind picks. Effects are read first, because skills look theirs up by name among
 * those already built. The names of refused effects are kept during the read, so that a skill
 * using one can be told apart from a skill naming an unknown effect.
 */
#include "gameplay/weapons/SkillCatalogue.h"

#include "core/events/values/BoolValue.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "core/events/values/ReferenceValue.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "gameplay/content/ContentReading.h"
#include "gameplay/content/weapons/WeaponStat.h"
#include "gameplay/weapons/CrystalDestroyedSpecialEffect.h"
#include "gameplay/weapons/CumulativeStatModifierEffect.h"
#include "gameplay/weapons/EveryXAttackSkill.h"
#include "gameplay/weapons/JumpForceEffect.h"
#include "gameplay/weapons/MoveSpeedEffect.h"
#include "gameplay/weapons/OnCrystalDestroyedSkill.h"
#include "gameplay/weapons/OnGameEndedSkill.h"
#include "gameplay/weapons/OnGameStartedSkill.h"
#include "gameplay/weapons/OnJumpSkill.h"
#include "gameplay/weapons/SoftMulitplierSkill.h"
#include "gameplay/weapons/SpecialAttackEffect.h"
#include "gameplay/weapons/StatEntryData.h"
#include "gameplay/weapons/StatModifierEffect.h"
#include "gameplay/weapons/WeaponColorChangeEffect.h"
#include "gameplay/weapons/WeaponDecorAnimationSkillEffect.h"
#include "gameplay/weapons/WeaponSkillEffect.h"
#include "utilities/json/JSONHelper.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>

namespace Weapons {

namespace {

using Common::Utils::Field;
using Common::Utils::Json;
using Common::Utils::Required;
using Content::Quoted;
using Content::Refuse;

// The fields of all effect kinds in one flat struct. Only name and kind are required, and
// MakeEffect reads just the fields its kind uses, so a value meant for another kind is not
// checked. Multipliers left out are 1.
struct EffectData {
    std::string name;
    std::string kind;
    std::string TranslationKey;
    std::vector<StatEntryData> modifiers;
    std::vector<StatEntryData> steps;
    std::string jumpPower;
    float jumpPowerMultiplier = 1;
    std::string glidingGravity;
    float glidingGravityMultiplier = 1;
    std::string moveSpeed;
    float moveSpeedMultiplier = 1;
    std::string weaponGraphics;
    std::vector<std::string> colorNames;
    std::vector<float> enabledColor;
    std::vector<float> disabledColor;
    std::string boolParameter;
    std::string SpawnPoint;
    float baseDamageMultiplier = 1;
    std::string specialHitTemplate;
    float spawnOffset = 0;
    // Optional so that a size left out differs from 0: without one the effect keeps its
    // constructor's size, such as 8 for SpecialAttackEffect, while a given 0 is refused.
    std::optional<int32_t> poolInitSize;
    static auto FieldDescription() {
        return std::tuple{Field("name", &EffectData::name, Required),
                          Field("kind", &EffectData::kind, Required),
                          Field("TranslationKey", &EffectData::TranslationKey),
                          Field("modifiers", &EffectData::modifiers),
                          Field("steps", &EffectData::steps),
                          Field("jumpPower", &EffectData::jumpPower),
                          Field("jumpPowerMultiplier", &EffectData::jumpPowerMultiplier),
                          Field("glidingGravity", &EffectData::glidingGravity),
                          Field("glidingGravityMultiplier", &EffectData::glidingGravityMultiplier),
                          Field("moveSpeed", &EffectData::moveSpeed),
                          Field("moveSpeedMultiplier", &EffectData::moveSpeedMultiplier),
                          Field("weaponGraphics", &EffectData::weaponGraphics),
                          Field("colorNames", &EffectData::colorNames),
                          Field("enabledColor", &EffectData::enabledColor),
                          Field("disabledColor", &EffectData::disabledColor),
                          Field("boolParameter", &EffectData::boolParameter),
                          Field("SpawnPoint", &EffectData::SpawnPoint),
                          Field("baseDamageMultiplier", &EffectData::baseDamageMultiplier),
                          Field("specialHitTemplate", &EffectData::specialHitTemplate),
                          Field("spawnOffset", &EffectData::spawnOffset),
                          Field("poolInitSize", &EffectData::poolInitSize)};
    }
};

// One stat change of a skill; the stat and the amount must be given, while a chance left out is 1.
struct ChanceEntryData {
    std::string stat;
    float amount = 0;
    float chance = 1;
    static auto FieldDescription() {
        return std::tuple{Field("stat", &ChanceEntryData::stat, Required),
                          Field("amount", &ChanceEntryData::amount, Required),
                          Field("chance", &ChanceEntryData::chance)};
    }
};

// The skill counterpart of EffectData, with the trigger figures of all kinds side by side.
// Effects, events and flags are only names here and become objects in Read and MakeSkill.
struct SkillData {
    std::string name;
    std::string kind;
    std::string TranslationKey;
    std::vector<std::string> effects;
    std::vector<ChanceEntryData> modifiers;
    std::string activationEvent;
    bool forceEmptyDescription = false;
    bool isTimed = false;
    float duration = 0;
    int32_t requiredAttacks = 1;
    float chance = 1;
    // The name of a shared asset, not a state. Only OnJump looks it up, and the default lets such
    // an entry leave it out.
    std::string isGrounded = "IsGrounded";
    float softMultiplier = 1;
    static auto FieldDescription() {
        return std::tuple{Field("name", &SkillData::name, Required),
                          Field("kind", &SkillData::kind, Required),
                          Field("TranslationKey", &SkillData::TranslationKey),
                          Field("effects", &SkillData::effects),
                          Field("modifiers", &SkillData::modifiers),
                          Field("activationEvent", &SkillData::activationEvent),
                          Field("forceEmptyDescription", &SkillData::forceEmptyDescription),
                          Field("isTimed", &SkillData::isTimed),
                          Field("duration", &SkillData::duration),
                          Field("requiredAttacks", &SkillData::requiredAttacks),
                          Field("chance", &SkillData::chance),
                          Field("isGrounded", &SkillData::isGrounded),
                          Field("softMultiplier", &SkillData::softMultiplier)};
    }
};

// A figure that would divide by zero, never undo itself or fire on every attack: the entry is
// refused with a warning rather than an error.
class UnusableFigure : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Throws UnusableFigure, so the entry ends in a warning. 0, -2, NaN and infinity are all turned
// away, while 0.01 passes; infinity needs the finite test because it is above 0.
void RequirePositive(const char* figure, float value) {
    if (!(std::isfinite(value) && value > 0)) {
        throw UnusableFigure("its " + std::string(figure) + " " + Common::Utils::TextForm(value) + " is not above 0");
    }
}

// For figures where 0 or a negative value is usable, such as an offset. A failure goes through
// Refuse, so it is not one of the warnings.
void RequireNumber(const char* figure, float value) {
    if (!std::isfinite(value)) {
        Refuse("its " + std::string(figure) + " is not a number");
    }
}

// ForEachEntry, with the refusals of unusable figures logged as warnings.
void ForEachEntryWarning(const std::string& kind, const std::string& path, const Json& file,
                         const std::function<void(const Json& entry, const std::string& label)>& read) {
    Content::ForEachEntry(kind, path, file, [&](const Json& entry, const std::string& label) {
        // Caught inside the callback, so ForEachEntry sees a normal return for an unusable figure;
        // other exceptions pass through to it.
        try {
            read(entry, label);
        } catch (const UnusableFigure& unusable) {
            Engine::Log::Warning(kind + " " + label + " refused (" + path + "): " + unusable.what());
        }
    });
}

// Turns data into effects and skills, and leaves names and duplicates to Read. Both members are
// references, so the stats and the lookup must outlive the reader, as they do for the local one in
// Read.
class Reader {
public:
    Reader(const std::vector<std::shared_ptr<WeaponStat>>& stats, const SharedAssetLookup& sharedAssets)
        : stats_(stats), sharedAssets_(sharedAssets) {}

    // Finds a shared asset and insists on its type. An unset lookup counts as finding nothing. The
    // cast gives null both for a missing asset and for one of another type, so the message is
    // chosen by whether an asset was there at all.
    template <class T> std::shared_ptr<T> Shared(const std::string& name) const {
        std::shared_ptr<Engine::Asset> asset = sharedAssets_ ? sharedAssets_(name) : nullptr;
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) {
            Refuse(asset ? "its shared asset " + Quoted(name) + " is of another kind"
                         : "it names the unknown shared asset " + Quoted(name));
        }
        return typed;
    }

    // A colour as four numbers (red, green, blue, alpha) from 0 to 1; three leave alpha at 1.
    static Engine::Color ColorOf(const char* field, const std::vector<float>& rgba) {
        if ((rgba.size() != 3 && rgba.size() != 4) || std::ranges::any_of(rgba, [](float c) { return !std::isfinite(c); })) {
            Refuse("its " + std::string(field) + " is not three or four numbers");
        }
        return Engine::Color(rgba[0], rgba[1], rgba[2], rgba.size() == 4 ? rgba[3] : 1);
    }

    // The effect's template, with its pool size when the data gives one.
    static void Pool(PooledSpecialEffect& effect, const EffectData& data) {
        effect.specialHitTemplate = Engine::Resources::Load<Engine::Prefab>(data.specialHitTemplate);
        if (!effect.specialHitTemplate) {
            Refuse("it names the missing template " + Quoted(data.specialHitTemplate));
        }
        // The size is compared as a float but stored as the integer. The template is looked up
        // first, so an entry wrong in both is refused for its template.
        if (data.poolInitSize) {
            RequirePositive("poolInitSize", float(*data.poolInitSize));
            effect.poolInitSize = *data.poolInitSize;
        }
    }

    std::vector<std::shared_ptr<WeaponStats::Modifier>> Entries(const std::vector<StatEntryData>& data) const {
        std::vector<std::shared_ptr<WeaponStats::Modifier>> entries;
        for (const StatEntryData& entry : data) {
            entries.push_back(MakeStatEntry(entry, stats_));
        }
        return entries;
    }

    // Picks the class by kind, fills it, then sets what all kinds share. A failed check throws
    // before anything reaches the catalogue, so a half-filled effect goes away with its
    // shared_ptr. A new kind needs a branch here and its fields in EffectData.
    std::shared_ptr<WeaponSkillEffect> MakeEffect(const EffectData& data) const {
        std::shared_ptr<WeaponSkillEffect> effect;
        if (data.kind == "StatModifier") {
            auto stat = std::make_shared<StatModifierEffect>(data.name);
            stat->modifiers = Entries(data.modifiers);
            effect = stat;
        } else if (data.kind == "CumulativeStatModifier") {
            if (data.steps.empty()) {
                Refuse("it has no steps");
            }
            auto cumulative = std::make_shared<CumulativeStatModifierEffect>(data.name);
            cumulative->steps = Entries(data.steps);
            effect = cumulative;
        } else if (data.kind == "JumpForce") {
            // Figures are checked before assets are looked up, so an entry with a multiplier of 0
            // and an unknown asset gets the warning for the figure. Both assets have to exist,
            // even when one multiplier is left at 1.
            RequirePositive("jumpPowerMultiplier", data.jumpPowerMultiplier);
            RequirePositive("glidingGravityMultiplier", data.glidingGravityMultiplier);
            auto jump = std::make_shared<JumpForceEffect>(data.name);
            jump->jumpPower = Shared<FloatValue>(data.jumpPower);
            jump->jumpPowerMultiplier = data.jumpPowerMultiplier;
            jump->glidingGravity = Shared<FloatValue>(data.glidingGravity);
            jump->glidingGravityMultiplier = data.glidingGravityMultiplier;
            effect = jump;
        } else if (data.kind == "MoveSpeed") {
            RequirePositive("moveSpeedMultiplier", data.moveSpeedMultiplier);
            auto move = std::make_shared<MoveSpeedEffect>(data.name);
            move->moveSpeed = Shared<FloatValue>(data.moveSpeed);
            move->moveSpeedMultiplier = data.moveSpeedMultiplier;
            effect = move;
        } else if (data.kind == "WeaponColorChange") {
            auto color = std::make_shared<WeaponColorChangeEffect>(data.name);
            color->weaponGraphics = Shared<ReferenceValue>(data.weaponGraphics);
            color->colorNames = data.colorNames;
            color->enabledColor = ColorOf("enabledColor", data.enabledColor);
            color->disabledColor = ColorOf("disabledColor", data.disabledColor);
            effect = color;
        } else if (data.kind == "WeaponDecorAnimation") {
            auto decor = std::make_shared<WeaponDecorAnimationSkillEffect>(data.name);
            decor->weaponGraphics = Shared<ReferenceValue>(data.weaponGraphics);
            decor->boolParameter = data.boolParameter;
            effect = decor;
        } else if (data.kind == "SpecialAttack") {
            RequirePositive("baseDamageMultiplier", data.baseDamageMultiplier);
            // The offset may be 0 or negative, which puts the start at or behind the spawn point.
            RequireNumber("spawnOffset", data.spawnOffset);
            auto special = std::make_shared<SpecialAttackEffect>(data.name);
            special->SpawnPoint = Shared<ReferenceValue>(data.SpawnPoint);
            special->baseDamageMultiplier = data.baseDamageMultiplier;
            special->spawnOffset = data.spawnOffset;
            Pool(*special, data);
            effect = special;
        } else if (data.kind == "CrystalDestroyedSpecial") {
            auto special = std::make_shared<CrystalDestroyedSpecialEffect>(data.name);
            Pool(*special, data);
            effect = special;
        } else {
            Refuse("its kind " + Quoted(data.kind) + " is not an effect kind");
        }
        // Assigned only when given, so that an empty field does not overwrite the key the effect
        // already has.
        if (!data.TranslationKey.empty()) {
            effect->TranslationKey = data.TranslationKey;
        }
        return effect;
    }

    // Works like MakeEffect, but leaves effects and deactivationEvent to Read, which has the
    // catalogue and the reset event. The returned skill is therefore not complete on its own.
    std::shared_ptr<WeaponSkill> MakeSkill(const SkillData& data) const {
        std::shared_ptr<WeaponSkill> skill;
        if (data.kind == "EveryXAttack") {
            // The attack count is converted only for the check: 0 and -1 are refused, and 1 is the
            // smallest that passes. The chance has only to be finite.
            RequirePositive("requiredAttacks", float(data.requiredAttacks));
            RequireNumber("chance", data.chance);
            auto every = std::make_shared<EveryXAttackSkill>(data.name);
            every->requiredAttacks = data.requiredAttacks;
            every->chance = data.chance;
            skill = every;
        } else if (data.kind == "OnCrystalDestroyed") {
            skill = std::make_shared<OnCrystalDestroyedSkill>(data.name);
        } else if (data.kind == "OnGameStarted") {
            skill = std::make_shared<OnGameStartedSkill>(data.name);
        } else if (data.kind == "OnGameEnded") {
            skill = std::make_shared<OnGameEndedSkill>(data.name);
        } else if (data.kind == "OnJump") {
            auto jump = std::make_shared<OnJumpSkill>(data.name);
            jump->isGrounded = Shared<BoolValue>(data.isGrounded);
            skill = jump;
        } else if (data.kind == "SoftMultiplier") {
            RequirePositive("softMultiplier", data.softMultiplier);
            auto soft = std::make_shared<SoftMulitplierSkill>(data.name);
            soft->softMultiplier = data.softMultiplier;
            skill = soft;
        } else {
            Refuse("its kind " + Quoted(data.kind) + " is not a skill kind");
        }
        // The duration is checked only for a timed skill: isTimed with the default of 0 is
        // refused, while an untimed skill passes with it.
        if (data.isTimed) {
            RequirePositive("duration", data.duration);
        }
        skill->isTimed = data.isTimed;
        skill->duration = data.duration;
        skill->forceEmptyDescription = data.forceEmptyDescription;
        if (!data.TranslationKey.empty()) {
            skill->TranslationKey = data.TranslationKey;
        }
        // Amounts may be 0 or negative. One bad modifier refuses the whole skill rather than being
        // left out of it.
        for (const ChanceEntryData& modifier : data.modifiers) {
            RequireNumber("amount", modifier.amount);
            RequireNumber("chance", modifier.chance);
            skill->modifiers.emplace_back(FindStat(modifier.stat, stats_), modifier.amount, modifier.chance);
        }
        // With no name given, the event stays as the skill's constructor left it; a name that is
        // given has to lead to an EventPropagator.
        if (!data.activationEvent.empty()) {
            skill->activationEvent = Shared<EventPropagator>(data.activationEvent);
        }
        return skill;
    }

private:
    const std::vector<std::shared_ptr<WeaponStat>>& stats_;
    const SharedAssetLookup& sharedAssets_;
};

} // namespace

SkillCatalogue SkillCatalogue::Load(const std::vector<std::shared_ptr<WeaponStat>>& stats,
                                    const SharedAssetLookup& sharedAssets) {
    // A file that gives no value is read as an empty array. With neither file the catalogue is
    // empty, and the check for the reset event stays quiet because no skill has effects.
    return Read(Content::LoadFile(EffectsPath).value_or(Json::array()),
                Content::LoadFile(SkillsPath).value_or(Json::array()), stats, sharedAssets);
}

SkillCatalogue SkillCatalogue::Read(const Json& effectsFile, const Json& skillsFile,
                                    const std::vector<std::shared_ptr<WeaponStat>>& stats,
                                    const SharedAssetLookup& sharedAssets) {
    SkillCatalogue catalogue;
    Reader reader(stats, sharedAssets);
    // Names of effects that failed and have no good entry so far, kept so that a skill naming one
    // is refused with the right reason.
    std::set<std::string> refusedEffects;
    ForEachEntryWarning("Weapon skill effect", EffectsPath, effectsFile, [&](const Json& entry, const std::string&) {
        // Named first, so that the skills naming a refused effect say so.
        if (entry.is_object() && entry.contains("name") && entry["name"].is_string() &&
            !Content::FindNamed(catalogue.effects, entry["name"].get<std::string>())) {
            // The name goes in before deserializing, since any later step may throw, and comes out
            // once the effect is stored. A name already in the catalogue is not added: when a good
            // "Glow" is followed by a second "Glow", only the second is refused and skills still
            // find the first.
            refusedEffects.insert(entry["name"].get<std::string>());
        }
        auto data = Common::Utils::JSONHelper::Deserialize<EffectData>(entry);
        if (data.name.empty() || Content::FindNamed(catalogue.effects, data.name)) {
            Refuse(data.name.empty() ? "it has no name" : "an earlier effect has the same name");
        }
        catalogue.effects.push_back(reader.MakeEffect(data));
        // Also clears a name left by an earlier failed entry: a bad "Glow" followed by a good one
        // leaves the name usable.
        refusedEffects.erase(data.name);
    });

    std::shared_ptr<EventPropagator> matchReset;
    // A missing asset and one of another type both leave matchReset null. Reading goes on, and the
    // gap is reported at the end if it matters.
    if (auto reset = sharedAssets ? sharedAssets(MatchResetName) : nullptr) {
        matchReset = std::dynamic_pointer_cast<EventPropagator>(reset);
    }
    ForEachEntryWarning("Weapon skill", SkillsPath, skillsFile, [&](const Json& entry, const std::string&) {
        auto data = Common::Utils::JSONHelper::Deserialize<SkillData>(entry);
        // FindSkill sees only stored skills, so a name whose first entry was refused can still be
        // taken by a later one.
        if (data.name.empty() || catalogue.FindSkill(data.name)) {
            Refuse(data.name.empty() ? "it has no name" : "an earlier skill has the same name");
        }
        std::vector<std::shared_ptr<WeaponSkillEffect>> effects;
        // Names are resolved before the skill is made, so a bad effect name is reported ahead of
        // the skill's own figures. The first bad name ends the entry; a skill is never stored with
        // only part of its effects.
        for (const std::string& name : data.effects) {
            if (refusedEffects.count(name)) {
                // Thrown as UnusableFigure whatever the effect was refused for, so the skill gets
                // a warning even where the effect got an error.
                throw UnusableFigure("its effect " + Quoted(name) + " was refused");
            }
            auto effect = Content::FindNamed(catalogue.effects, name);
            if (!effect) {
                Refuse("it names the unknown effect " + Quoted(name));
            }
            effects.push_back(std::move(effect));
        }
        auto skill = reader.MakeSkill(data);
        skill->effects = std::move(effects);
        skill->deactivationEvent = matchReset;
        catalogue.skills.push_back(std::move(skill));
    });
    // Only skills with effects have something to end, so a catalogue of skills without effects
    // logs no error. Tested after the read, so that refused skills do not count.
    const bool undoable = std::ranges::any_of(catalogue.skills, [](const auto& skill) { return !skill->effects.empty(); });
    if (undoable && !matchReset) {
        Engine::Log::Error(std::string("Weapon skills: no shared event ") + Quoted(MatchResetName) +
                           ", so an abandoned match does not end them");
    }
    return catalogue;
}

std::shared_ptr<WeaponSkill> SkillCatalogue::FindSkill(const std::string& name) const {
    return Content::FindNamed(skills, name);
}

} // namespace Weapons
