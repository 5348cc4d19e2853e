#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class Button;
}

namespace Common::GameUI {

// The press reaction of a button: while pressed it is scaled up (or down) by scaleChangeOnDown and
// it clicks with the interface sound "buttonClick". A press on a button that is not interactable
// does nothing; the release always restores the scale.
class CommonButtonController : public Engine::Component,
                               public Engine::IPointerDownHandler,
                               public Engine::IPointerUpHandler {
public:
    bool scaleDownInsteadOfUp = false;
    bool useScale = true;
    bool useAudio = true;
    float scaleChangeOnDown = 0.1f;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void Click();
    void PlaySound();

    Engine::Vector3 baseScale() const { return baseScale_; }

protected:
    void Awake() override;

private:
    Engine::Vector3 baseScale_ = Engine::Vector3::one();
    Engine::Ref<Engine::Button> button;
};

} // namespace Common::GameUI
