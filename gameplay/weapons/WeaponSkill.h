#pragma once

#include "core/events/EventContext.h"
#include "core/events/EventListener.h"
#include "core/events/UniversalEventsMagistral.h"
#include "engine/resources/Asset.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "gameplay/content/weapons/ChanceModifier.h"
#include "gameplay/content/weapons/IWeaponSkill.h"

#include <memory>
#include <string>
#include <vector>

class EventPropagator;

namespace Weapons {

class WeaponData;
class WeaponSkillEffect;

// A skill of a weapon's stat set: when its trigger fires during a match it applies its effects
// with the weapon's data and plays the skill sounds; a timed skill disables them again after its
// duration, which further triggers extend. The base has no trigger of its own besides the
// optional activation event; each kind adds one. The weapon controller initialises the skills of
// the weapon it puts in the hand; the match's end disposes them (effects disabled, the
// registrations of the match removed). Its chance modifiers feed the weapon's stat queries.
//
// A skill is a shared asset: one activation state per asset, whichever weapon lists it. It is
// always owned by a shared pointer (its timer routine holds it weakly).
class WeaponSkill : public Engine::Asset,
                    public IWeaponSkill,
                    public std::enable_shared_from_this<WeaponSkill> {
public:
    // A stat entry that takes part in a stat query only when a draw lets it.
    using ChanceModifier = ::Weapons::ChanceModifier;

    using Engine::Asset::Asset;

    std::vector<std::shared_ptr<WeaponSkillEffect>> effects;
    std::vector<ChanceModifier> modifiers;
    // Raising it applies the effects (may be empty).
    std::shared_ptr<EventPropagator> activationEvent;
    // Raising it disposes the skill (may be empty).
    std::shared_ptr<EventPropagator> deactivationEvent;
    // The description is the skill's own text only.
    bool forceEmptyDescription = false;
    // The effects are disabled `duration` seconds of real time after the first trigger; each
    // further trigger during the run adds `duration` once more.
    bool isTimed = false;
    float duration = 0;
    std::string TranslationKey = "skill.description.";

    // Run time: the remaining wait of a timed run, the handle of its routine (empty when none
    // runs) and the weapon of the last Initialize.
    float timeLeft = 0;
    Engine::RoutineHandle disableRoutine;
    std::weak_ptr<WeaponData> weaponData;

    ~WeaponSkill() override;

    // Registers the activation and deactivation events (when set) and the end of the match, then
    // keeps the weapon; a kind then registers its trigger. Initialising again replaces the
    // registrations, it never doubles them.
    void Initialize(const std::shared_ptr<WeaponData>& weapon) override;
    // Handlers of the deactivation event and of the match result: the effects are disabled and
    // every registration of Initialize is removed. A timed run still ends by itself.
    virtual void Dispose(const UEM::EventObjectPtr& argument);
    virtual void Dispose(const UEM::EventContext& context);
    // Handlers of the activation event and of the kinds' trigger events: ApplyEffects().
    virtual void ApplyEffects(const UEM::EventObjectPtr& argument);
    virtual void ApplyEffects(const UEM::EventContext& context);
    // Applies every effect with the kept weapon and plays "weaponSkill"; a timed skill starts its
    // run (with the loop "weaponSkillLoop") or, while one runs, extends it by `duration`.
    virtual void ApplyEffects();
    // Disables every effect and plays "weaponSkillEnd".
    virtual void DisableEffects();

    // The chance modifiers that pass one fresh draw each, in list order; every call draws anew.
    std::vector<const ChanceModifier*> Modifiers() const override;
    // The descriptions of the effects and then of the chance modifiers, the empty ones left out,
    // joined by ", ", followed by one space and the skill's own text; empty when all of them are.
    std::string GetDescription() const override;

protected:
    // Bus callbacks of this skill's handlers (they compare equal however often they are made).
    using ObjectCallback = Engine::Callback<void(const UEM::EventObjectPtr&)>;
    UEM::EventCallback ContextHandler(void (WeaponSkill::*handler)(const UEM::EventContext&));
    ObjectCallback ObjectHandler(void (WeaponSkill::*handler)(const UEM::EventObjectPtr&));
    // The kind's trigger: raises of Payload on the bus call ApplyEffects (event context).
    template <class Payload> void ListenTo() {
        UEM::UniversalEventsMagistral::Instance().RegisterForEvent<Payload>(
            ContextHandler(&WeaponSkill::ApplyEffects), UEM::UniversalEventsMagistral::EventLifeTime::All,
            UEM::UniversalEventsMagistral::ListenerLifeTime::Game);
    }
    template <class Payload> void StopListeningTo() {
        if (UEM::UniversalEventsMagistral::Exist()) {
            UEM::UniversalEventsMagistral::Instance().UnregisterForEvent<Payload>(
                ContextHandler(&WeaponSkill::ApplyEffects));
        }
    }
    // What Dispose does, in both forms.
    void DisposeSkill();
    // Removes the kind's own trigger registration; nothing in the base.
    virtual void UnregisterTrigger() {}

private:
    static Engine::Routine DisableEffectRoutine(std::weak_ptr<WeaponSkill> skill);
    // The end of a timed run: the loop stopped at once, the effects disabled, no run any more.
    void EndRun();
    void Unregister();
};

} // namespace Weapons
