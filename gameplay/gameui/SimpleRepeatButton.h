#pragma once

#include "engine/callback/Signal.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/ui/EventHandlers.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Image;
}
namespace GameUI {
class ColorRepeater;
}

namespace Common::GameUI {

// A hold button: pressed while at least one pointer that went down on it has not come up. It
// tints its image towards the pressed colour while a finger holds it and tells its listeners
// when a finger goes down, comes up, and every frame the button stays pressed.
class SimpleRepeatButton : public Engine::Component,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler {
public:
    // Take the colours from the named-colour service instead of baseColor and pressedColor.
    bool useColorManager = false;
    // Multiplied into the managed colour to make the pressed colour.
    Engine::Color tintColor = Engine::Color::gray();
    std::shared_ptr<::GameUI::ColorRepeater> colorCategory;
    Engine::Color baseColor = Engine::Color::white();
    Engine::Color pressedColor = Engine::Color::gray();
    // Seconds; below 0.1 counts as 0.1.
    float fadeDuration = 0.1f;
    // The button's own image, found when the button is created.
    Engine::Ref<Engine::Image> image;
    Engine::Color lastTargetColor;
    Engine::Color targetColor;
    // Real time since start-up when the current fade began.
    float fadeStartTime = 0;

    // Called with the pointer id.
    Engine::Signal<int32_t> onFingerDown;
    Engine::Signal<int32_t> onFingerUp;
    // Called every frame while pressed, with fingerId.
    Engine::Signal<int32_t> onFingerStay;

    bool pressed() const { return pressed_; }
    // The pointers down on the button, in the order they went down.
    const std::vector<int32_t>& fingerIds() const { return fingerIds_; }
    // The last pointer that went down; -1 when none, and once any finger has lifted.
    int32_t fingerId() const { return fingerId_; }

    // Puts the colours (and the image) to the base colour of the button.
    void SetupColors();

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    bool pressed_ = false;
    std::vector<int32_t> fingerIds_;
    int32_t fingerId_ = -1;
};

} // namespace Common::GameUI
