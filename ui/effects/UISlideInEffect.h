#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/routines/Routine.h"
#include "utilities/animation/AnimationCurve.h"

namespace Engine {
class CanvasScaler;
class RectTransform;
} // namespace Engine

// Slides an element in from outside the screen to where it rests, in real time (it keeps moving
// while the game is paused): it starts just beyond the edge of the canvas's reference area on its
// side and follows the move curve over _Duration seconds. Enabling it starts the slide (when
// _StartWhenEnabled); disabling it stops the slide where the element is.
class UISlideInEffect : public Engine::Component {
public:
    enum class FromDirection { Top = 0, Right = 1, Bottom = 2, Left = 3 };

    // The element to move; this object's own rectangle when empty.
    Engine::Ref<Engine::RectTransform> _Target;
    // Over [0, 1]; eases out unless set otherwise.
    Common::Behaviours::AnimationCurve _MoveCurve = Common::Behaviours::AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}});
    float _Duration = 1;
    FromDirection _From = FromDirection::Top;
    // Real seconds before the slide starts; the element stays where it is meanwhile.
    float _StartTime = 0;
    bool _StartWhenEnabled = true;
    // Picks the side anew at every start.
    bool _RandomDirection = false;

    // Picks the side when random, stops a running slide and starts a new one from the beginning.
    void DoEffect();

    // The anchored position a slide starts at: beyond the reference area's edge on _From's side by
    // the element's size (measured from its pivot), the other coordinate where it is now.
    Engine::Vector2 GetStartPosition() const;
    float GetStartPositionX() const;
    float GetStartPositionY() const;
    Engine::Vector2 TargetPosition() const { return _TargetPosition; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Slide();
    Engine::Vector2 ReferenceResolution() const;

    Engine::Ref<Engine::CanvasScaler> _CanvasScaler;
    Engine::Vector2 _TargetPosition;
};
