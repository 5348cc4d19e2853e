#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <memory>

namespace Engine {
class Button;
class Image;
class Sprite;
} // namespace Engine

namespace Gameplay {

class HardCurrencyManager;

// A button for hard currency for an ad: its picture shows whether the offer is open now, and a
// press while it is opens it.
class HardForAd : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> image;
    std::shared_ptr<Engine::Sprite> activeSprite;
    std::shared_ptr<Engine::Sprite> disabledSprite;

protected:
    void Start() override;
    void Update() override;

private:
    void OnClick();

    Engine::Ref<HardCurrencyManager> hcManager;
};

} // namespace Gameplay
