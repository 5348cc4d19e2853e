/*
 * Watches the match time while enabled and fires the hurry-up effects on the first reported change
 * at or below the threshold. The triggered flag then blocks further changes until OnEnable clears
 * it along with the pulse. Message, animation and sound are independent, so a missing one doesn't
 * stop the others.
 */
#include "gameplay/match/hud/TimeDisplay.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/managers/Manager.h"
#include "engine/animation/Animator.h"
#include "gameplay/audio/AudioManager.h"
#include "gameplay/match/hud/GameplayMessagesDisplay.h"

namespace Gameplay {

ValuePrimitive<float>::ChangeCallback TimeDisplay::Handler() {
    return ValuePrimitive<float>::ChangeCallback::Bind(this, &TimeDisplay::TimeChanged);
}

void TimeDisplay::OnEnable() {
    if (Time) {
        UEM::UniversalEventsMagistral::Instance().RegisterForEvent<float>(Handler(), *Time);
    }
    triggered = false;
    if (Engine::Animator* animator = timeAnimator.Get()) {
        animator->SetBool("Pulse", false);
    }
}

void TimeDisplay::OnDisable() {
    if (Time) {
        Time->OnValueChange.Remove(Handler());
    }
}

void TimeDisplay::TimeChanged(float, ValuePrimitive<float>& time) {
    // A value of exactly 30 goes on to trigger, as does a jump from 31 to 28, since only the new
    // value is compared.
    if (triggered || time.Value() > HurryUpSeconds) {
        return;
    }
    triggered = true;
    if (GameplayMessagesDisplay* messages = gameplayMessagesDisplay.Get()) {
        messages->ShowMessage("hurry", 1);
    }
    if (Engine::Animator* animator = timeAnimator.Get()) {
        animator->SetBool("Pulse", true);
    }
    if (auto* audio = Common::Managers::Manager::Get<AudioManager>()) {
        audio->PlayAudioOnce("hurryUp");
    }
}

} // namespace Gameplay
