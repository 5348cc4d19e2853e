/*
 * Applies a skill's effects when an event fires and, for a timed skill, lets a coroutine disable
 * them later. Initialize hooks up the events, ApplyEffects starts or prolongs the run, and EndRun
 * closes it. Triggers and coroutine share timeLeft, and a non-empty disableRoutine marks a run in
 * progress. Disposing does not stop the coroutine, so effects may be disabled a second time when
 * it ends and have to tolerate that.
 */
#include "gameplay/weapons/WeaponSkill.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/values/EventPropagator.h"
#include "core/managers/Manager.h"
#include "core/managers/RoutineProvider.h"
#include "gameplay/audio/AudioManager.h"
#include "gameplay/content/weapons/DescriptionText.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/weapons/WeaponSkillEffect.h"

namespace Weapons {

namespace {

using Bus = UEM::UniversalEventsMagistral;

// May be null; the callers check and then stay silent.
AudioManager* Audio() {
    return Common::Managers::Manager::Get<AudioManager>();
}

void PlayOnce(const std::string& name) {
    if (AudioManager* audio = Audio()) {
        audio->PlayAudioOnce(name);
    }
}

} // namespace

std::vector<const ChanceModifier*> WeaponSkill::Modifiers() const {
    std::vector<const ChanceModifier*> applying;
    for (const ChanceModifier& modifier : modifiers) {
        if (modifier.WillApply()) {
            // The pointer leads into the modifiers vector, so the result is valid only until that
            // vector changes.
            applying.push_back(&modifier);
        }
    }
    return applying;
}

std::string WeaponSkill::GetDescription() const {
    if (forceEmptyDescription) {
        return DescriptionText::Translate(TranslationKey, "");
    }
    std::string text;
    auto append = [&text](const std::string& description) {
        if (description.empty()) {
            return;
        }
        if (!text.empty()) {
            text += ", ";
        }
        text += description;
    };
    for (const auto& effect : effects) {
        if (effect) {
            append(effect->GetDescription());
        }
    }
    // No draw is made here: a modifier is described whether or not it would apply.
    for (const ChanceModifier& modifier : modifiers) {
        append(modifier.GetDescription());
    }
    // Descriptions "A", "" and "B" give "A, B" plus a space and the skill's own text; with all of
    // them empty, the own text is dropped too.
    if (!text.empty()) {
        text.append(" ").append(DescriptionText::Translate(TranslationKey, ""));
    }
    return text;
}

WeaponSkill::~WeaponSkill() {
    Unregister();
}

void WeaponSkill::Initialize(const std::shared_ptr<WeaponData>& weapon) {
    if (activationEvent) {
        Bus::Instance().RegisterForEvent(ObjectHandler(&WeaponSkill::ApplyEffects), *activationEvent);
    }
    if (deactivationEvent) {
        Bus::Instance().RegisterForEvent(ObjectHandler(&WeaponSkill::Dispose), *deactivationEvent);
    }
    Bus::Instance().RegisterForEvent<Events::GameEndedEvent>(ContextHandler(&WeaponSkill::Dispose),
                                                             Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
    weaponData = weapon;
}

// Binding the object and a member pointer, rather than a lambda, is what lets Unregister build the
// callback anew and still match the registered one.
UEM::EventCallback WeaponSkill::ContextHandler(void (WeaponSkill::*handler)(const UEM::EventContext&)) {
    return UEM::EventCallback::Bind(this, handler);
}

WeaponSkill::ObjectCallback WeaponSkill::ObjectHandler(void (WeaponSkill::*handler)(const UEM::EventObjectPtr&)) {
    return ObjectCallback::Bind(this, handler);
}

void WeaponSkill::Dispose(const UEM::EventObjectPtr&) {
    DisposeSkill();
}

void WeaponSkill::Dispose(const UEM::EventContext&) {
    DisposeSkill();
}

void WeaponSkill::DisposeSkill() {
    DisableEffects();
    Unregister();
    UnregisterTrigger();
}

// The activation event goes too, so that nothing raised between two matches (or by the end of an
// abandoned one) applies the effects again; the next Initialize registers it once more.
void WeaponSkill::Unregister() {
    if (activationEvent) {
        activationEvent->OnEvent.Remove(ObjectHandler(&WeaponSkill::ApplyEffects));
    }
    if (deactivationEvent) {
        deactivationEvent->OnEvent.Remove(ObjectHandler(&WeaponSkill::Dispose));
    }
    // The destructor also comes through here, possibly after the bus is gone, and Instance() is
    // not to be called then.
    if (Bus::Exist()) {
        Bus::Instance().UnregisterForEvent<Events::GameEndedEvent>(ContextHandler(&WeaponSkill::Dispose));
    }
}

void WeaponSkill::ApplyEffects(const UEM::EventObjectPtr&) {
    ApplyEffects();
}

void WeaponSkill::ApplyEffects(const UEM::EventContext&) {
    ApplyEffects();
}

void WeaponSkill::ApplyEffects() {
    // Null when the weapon no longer exists; the effects receive it as it is and have to cope.
    const std::shared_ptr<WeaponData> weapon = weaponData.lock();
    // Runs on each trigger, extensions included, so a stacking effect grows during a run, while
    // the end of the run disables it just once.
    for (const auto& effect : effects) {
        if (effect) {
            effect->ApplyEffect(weapon);
        }
    }
    if (!isTimed) {
        PlayOnce("weaponSkill");
        return;
    }
    // With duration 5 and a second trigger at 2 seconds, timeLeft goes from 5 to 10; the wait
    // ending at 5 seconds leaves 10 - 5 = 5, so the run ends at 10. The start sound is not
    // repeated.
    if (disableRoutine) {
        timeLeft += duration;
        return;
    }
    if (AudioManager* audio = Audio()) {
        audio->PlayAudioOnceAndThenLoop("weaponSkill", "weaponSkillLoop");
    }
    RoutineProvider* host = RoutineProvider::get();
    if (duration <= 0 || !host) {
        // Nothing to wait for: the run ends as soon as it starts.
        EndRun();
        return;
    }
    // The duration is above 0 here, so the routine reaches a wait before EndRun could clear the
    // handle being assigned.
    disableRoutine = host->StartRoutine(DisableEffectRoutine(weak_from_this()));
}

void WeaponSkill::EndRun() {
    if (AudioManager* audio = Audio()) {
        audio->StopAudioFromAudioClipCategory("weaponSkillLoop", true);
    }
    DisableEffects();
    // The empty handle makes the next trigger start a new run instead of extending this one.
    disableRoutine = {};
}

void WeaponSkill::DisableEffects() {
    for (const auto& effect : effects) {
        if (effect) {
            effect->DisableEffect();
        }
    }
    PlayOnce("weaponSkillEnd");
}

// Each wait lasts what is left; extensions made during a wait are what is left after it, so the
// run lasts duration × (1 + number of extensions). The first wait is never empty (ApplyEffects
// ends a run of no duration itself).
Engine::Routine WeaponSkill::DisableEffectRoutine(std::weak_ptr<WeaponSkill> skill) {
    float wait = 0;
    if (auto self = skill.lock()) {
        self->timeLeft = self->duration;
        wait = self->duration;
    }
    float step = wait;
    while (wait > 0) {
        // No shared pointer is held across the wait, so a pending run does not keep the skill
        // alive; it is locked again afterwards.
        co_await Engine::WaitForSecondsRealtime(wait);
        auto self = skill.lock();
        if (!self) {
            co_return;
        }
        self->timeLeft -= step;
        step = self->timeLeft;
        wait = self->timeLeft;
    }
    if (auto self = skill.lock()) {
        self->EndRun();
    }
}

} // namespace Weapons
