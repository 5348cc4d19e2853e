#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/routines/Routine.h"
#include "utilities/animation/AnimationCurve.h"

namespace Engine {
class Transform;
}

// Swells and shrinks an element for ever, in real time (it keeps pulsing while the game is
// paused): after _StartTime it swells to _BulkScale of its start scale along _BulkCurve, waits
// _BetweenPause, shrinks to _CompressingScale along _CompressingCurve, optionally returns to its
// start scale over _DefaultTime, waits _PauseTime and starts over. Enabling it starts the pulse
// (when _StartOnEnalbe), disabling it puts the element back to its start scale at once.
class UIPulsingEffect : public Engine::Component {
public:
    // The element to scale; this object's own when empty.
    Engine::Ref<Engine::Transform> _Target;
    // Over [0, 1]; both ease in and out unless set otherwise.
    Common::Behaviours::AnimationCurve _BulkCurve = SmoothStep();
    Common::Behaviours::AnimationCurve _CompressingCurve = SmoothStep();
    float _BulkDuration = 1;
    float _BulkScale = 1.2f;
    float _CompressingDuration = 1;
    float _CompressingScale = 0.8f;
    bool _StartOnEnalbe = true;
    float _StartTime = 1;
    float _PauseTime = 1;
    float _BetweenPause = 1;
    bool _DefaultPauseSize = true;
    float _DefaultTime = 0.3f;

    // Stops a running pulse and starts a new one from the beginning when the object is active.
    void StartEffect();
    // Stops the pulse and restores the start scale.
    void StopEffect();

    Engine::Vector3 StartScale() const { return _StartScale; }
    // From 0 at 0 to 1 at 1 with flat ends: 3t^2 - 2t^3.
    static Common::Behaviours::AnimationCurve SmoothStep();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Pulse();
    // Scales from the phase's start towards `to` along the curve over `duration` real seconds;
    // the next phase starts from `to`.
    Engine::Routine Phase(Engine::Vector3 to, const Common::Behaviours::AnimationCurve* curve, float duration);

    Engine::Transform* target() const;

    Engine::Vector3 _StartScale = Engine::Vector3::one();
    Common::Behaviours::AnimationCurve _DefaultCurve = SmoothStep();
    Engine::Vector3 phaseStart = Engine::Vector3::one();
};
