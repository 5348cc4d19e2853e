/*
 * Animates an element's scale with one endless routine. StartEffect, also reached from OnEnable,
 * launches Pulse, which awaits one Phase after another; phaseStart hands the end scale of each
 * phase to the next. The scales aimed at are multiples of the one captured in Awake, so repeated
 * cycles and restarts do not drift.
 */
#include "ui/effects/UIPulsingEffect.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"

Common::Behaviours::AnimationCurve UIPulsingEffect::SmoothStep() {
    return Common::Behaviours::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
}

void UIPulsingEffect::Awake() {
    if (!_Target) {
        _Target = &transform();
    }
    _StartScale = target()->localScale();
    _DefaultCurve = SmoothStep();
}

Engine::Transform* UIPulsingEffect::target() const {
    Engine::Transform* found = _Target.Get();
    return found ? found : &const_cast<UIPulsingEffect*>(this)->transform();
}

void UIPulsingEffect::OnEnable() {
    if (_StartOnEnalbe) {
        StartEffect();
    }
}

void UIPulsingEffect::OnDisable() {
    StopEffect();
}

void UIPulsingEffect::StartEffect() {
    // Two pulses at once would share phaseStart and fight over the same scale, so the old one ends
    // first.
    StopAllRoutines();
    if (gameObject()->activeInHierarchy()) {
        StartRoutine(Pulse());
    }
}

void UIPulsingEffect::StopEffect() {
    StopAllRoutines();
    target()->SetLocalScale(_StartScale);
}

Engine::Routine UIPulsingEffect::Pulse() {
    co_await Engine::WaitForSecondsRealtime(_StartTime);
    // Both scales are worked out once per start, so a change to _BulkScale waits for the next
    // StartEffect, while durations and pauses are read again in each cycle. A start scale of 2
    // gives 2.4 and 1.6 by default.
    const Engine::Vector3 bulked = _StartScale * _BulkScale;
    const Engine::Vector3 compressed = _StartScale * _CompressingScale;
    // A pulse cut off earlier may have left another phase's end here, and the first swell would
    // begin from that.
    phaseStart = _StartScale;
    while (true) {
        co_await Phase(bulked, &_BulkCurve, _BulkDuration);
        co_await Engine::WaitForSecondsRealtime(_BetweenPause);
        co_await Phase(compressed, &_CompressingCurve, _CompressingDuration);
        if (_DefaultPauseSize) {
            co_await Phase(_StartScale, &_DefaultCurve, _DefaultTime);
        }
        co_await Engine::WaitForSecondsRealtime(_PauseTime);
    }
}

Engine::Routine UIPulsingEffect::Phase(Engine::Vector3 to, const Common::Behaviours::AnimationCurve* curve,
                                       float duration) {
    if (duration <= 0) {
        // No time to animate in: the phase's end at once, still one frame long.
        target()->SetLocalScale(to);
        co_await Engine::WaitForEndOfFrame();
    }
    float phaseTime = 0;
    // The duration test keeps an instant phase out of the loop, which would put the scale back to
    // phaseStart and then divide by zero.
    while (phaseTime <= 1 && duration > 0) {
        target()->SetLocalScale(Engine::Vector3::Lerp(phaseStart, to, curve->Evaluate(phaseTime)));
        co_await Engine::WaitForEndOfFrame();
        phaseTime += Engine::Time::unscaledDeltaTime() / duration;
    }
    // The loop ends once phaseTime passes 1: with 0.3 s frames over 1 s, the last scale shown is
    // the one at 0.9. The next phase still starts from exactly `to`, so these remainders do not
    // add up.
    phaseStart = to;
}
