#pragma once

#include "engine/object/Component.h"

#include <memory>

class EventPropagator;
class FloatValue;
class Gem;
class ReferenceValue;
namespace Engine {
class Collider;
class GameObject;
class Prefab;
struct Collision;
} // namespace Engine
namespace UI {
class GemSpritesManager;
}

// On the player: catches the gems that touch it. A caught gem adds its score to the player's
// score, raises the gem-collected event (kept in the scene history for the summary, the
// collection and the rankings) and sends a small picture of itself with its score flying across
// the HUD; then the gem is removed.
class GemsCollector : public Engine::Component {
public:
    // Not read.
    float uiSpeed = 3;
    // The player's score.
    std::shared_ptr<FloatValue> Score;
    // The HUD transform the picture flies to.
    std::shared_ptr<ReferenceValue> PickupTarget;
    // Not read.
    std::shared_ptr<ReferenceValue> Cam;
    // Two HUD rect transforms bounding the line the picture starts from.
    std::shared_ptr<ReferenceValue> PickupStartPointLeft;
    std::shared_ptr<ReferenceValue> PickupStartPointRight;
    // The arena's gameplay canvas.
    std::shared_ptr<ReferenceValue> GameplayCanvas;
    // Raised with the gem-collected event when a picture arrives; may be empty.
    std::shared_ptr<EventPropagator> GemUIScored;
    // The picture, carrying an ImageWithTextDisplay.
    std::shared_ptr<Engine::Prefab> gemPickupTemplate;

    // The gem picture table, found on first use.
    UI::GemSpritesManager* GemSpritesManager();

    // Collects the gem unless it is none or scored already.
    void TryCollect(Gem* gem);
    // "+" and the score in the invariant general form ("+12.5", "+10").
    static std::string PickupText(float scoreValue);

protected:
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider* other) override;

private:
    void Touched(Engine::GameObject* other);
    // The flying picture; nothing when the HUD's anchors, the canvas or the template are missing.
    void SpawnPickup(const Gem& gem, const std::shared_ptr<const Engine::Object>& collected);

    UI::GemSpritesManager* _GemSpritesManager = nullptr;
    bool warnedNoPickup_ = false;
};
