#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/ui/EventHandlers.h"

#include <cstdint>

namespace Engine {
class Image;
}

namespace Common::GameUI {

// A hold area: pressed while a finger is inside it, also one that slid in after touching down
// elsewhere; the press ends when that finger leaves, lifts or is cancelled. It tints its image
// towards the pressed colour while pressed.
class SimpleRepeatArea : public Engine::Component,
                         public Engine::IPointerEnterHandler,
                         public Engine::IPointerExitHandler,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler {
public:
    Engine::Color baseColor = Engine::Color::white();
    Engine::Color pressedColor = Engine::Color::gray();
    // Seconds; below 0.1 counts as 0.1.
    float fadeDuration = 0.1f;
    // The first image among the object and its children, found when the area is created.
    Engine::Ref<Engine::Image> image;
    Engine::Color lastTargetColor;
    Engine::Color targetColor;
    // Real time since start-up when the current fade began.
    float fadeStartTime = 0;

    bool pressed() const { return pressed_; }
    // The finger inside the area; -1 when none.
    int32_t fingerId() const { return fingerId_; }

    void StartPress();
    void EndPress();
    // Lets go of the finger once its touch has ended or been cancelled.
    void UpdatePress();

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    // Taken so that presses stop here, with no effect of their own.
    void OnPointerDown(Engine::PointerEventData&) override {}
    void OnPointerUp(Engine::PointerEventData&) override {}

protected:
    void Awake() override;
    void Update() override;

private:
    bool pressed_ = false;
    int32_t fingerId_ = -1;
};

} // namespace Common::GameUI
