/*
 * Handles the player touching a gem, by collision or by trigger, through one path: Touched finds
 * the gem, TryCollect scores it once and announces it, and SpawnPickup sends its picture across
 * the HUD. The event carries a copy of the gem, because the gem's own object is destroyed at the
 * end. The Scored flag guards against counting the same gem twice. Missing HUD parts cost only the
 * picture, never the score.
 */
#include "gameplay/crystals/gems/GemsCollector.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "core/events/values/ReferenceValue.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/random/Random.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/content/Gem.h"
#include "gameplay/crystals/gems/FlyToPlayer.h"
#include "gameplay/crystals/gems/GemSpritesManager.h"
#include "ui/widgets/ImageWithTextDisplay.h"
#include "ui/widgets/PickupJumpingToYourPocketUI.h"
#include "utilities/extensions/NumberFormat.h"

#include <stdexcept>

using Bus = UEM::UniversalEventsMagistral;

UI::GemSpritesManager* GemsCollector::GemSpritesManager() {
    // A failed lookup leaves the pointer null, so the next call searches again.
    if (!_GemSpritesManager) {
        _GemSpritesManager = Common::Managers::Manager::Get<UI::GemSpritesManager>();
    }
    return _GemSpritesManager;
}

std::string GemsCollector::PickupText(float scoreValue) {
    std::string text = "+";
    text += Common::Utils::InvariantText(scoreValue);
    return text;
}

void GemsCollector::OnCollisionEnter(const Engine::Collision& collision) {
    Touched(collision.gameObject);
}

void GemsCollector::OnTriggerEnter(Engine::Collider* other) {
    Touched(other ? other->gameObject() : nullptr);
}

void GemsCollector::Touched(Engine::GameObject* other) {
    if (!other) {
        return;
    }
    TryCollect(other->GetComponentInChildren<Gem>());
    // This runs even when TryCollect refused the gem, so a flight that reaches the player ends
    // whether or not there was something to score.
    if (auto* flight = other->GetComponentInChildren<FlyToPlayer>()) {
        flight->PlayerReached();
        Engine::Destroy(flight->gameObject());
    }
}

void GemsCollector::TryCollect(Gem* gem) {
    if (!gem || gem->Scored) {
        return;
    }
    // The copy outlives the gem and is shared by the event and the flying picture. It is marked as
    // scored as well, so TryCollect would refuse it.
    std::shared_ptr<Gem> values = gem->Copy();
    values->Scored = true;
    auto collected = std::make_shared<Events::GemCollectedEvent>(values);
    // The picture is made while the gem still exists, since SpawnPickup reads its types and score.
    SpawnPickup(*gem, collected);
    // Without a score value the gem is still announced and removed; only the running total is not
    // kept.
    if (Score) {
        Score->SetValue(Score->Value() + gem->ScoreValue);
    }
    // Set before the event goes out, so a listener or a second contact that leads back here with
    // the same gem returns at the top.
    gem->Scored = true;
    Bus::Instance().RaiseEvent<Events::GemCollectedEvent>(collected, this, Bus::EventLifeTime::Scene);
    if (Engine::GameObject* object = gem->gameObject()) {
        Engine::Destroy(object);
    }
}

// Checks every part it needs before creating anything, so a missing one leaves no half-built
// objects behind.
void GemsCollector::SpawnPickup(const Gem& gem, const std::shared_ptr<const Engine::Object>& collected) {
    auto* canvas = GameplayCanvas ? GameplayCanvas->As<Engine::Canvas>() : nullptr;
    auto* target = PickupTarget ? PickupTarget->As<Engine::Transform>() : nullptr;
    auto* left = PickupStartPointLeft ? PickupStartPointLeft->As<Engine::Transform>() : nullptr;
    auto* right = PickupStartPointRight ? PickupStartPointRight->As<Engine::Transform>() : nullptr;
    UI::GemSpritesManager* sprites = GemSpritesManager();
    if (!canvas || !target || !left || !right || !gemPickupTemplate || !sprites) {
        // One warning per collector; otherwise each collected gem would repeat it.
        if (!warnedNoPickup_) {
            Engine::Log::Warning("Gems collector " + gameObject()->GetName() +
                                 ": no HUD anchors, gameplay canvas, pickup template or gem pictures, so "
                                 "collected gems fly across no HUD");
            warnedNoPickup_ = true;
        }
        return;
    }
    Engine::GameObject* start =
        Engine::GameObject::CreateWithTransform<Engine::RectTransform>("startPoint", canvas->gameObject());
    // Picks a random point on the line between the anchors: with left at x 100, right at x 300 and
    // a draw of 0.25, the picture starts at x 150.
    float a = Engine::Random::value();
    start->transform().SetPosition(left->position() + (right->position() - left->position()) * a);
    std::shared_ptr<Engine::Sprite> sprite;
    // The lookup by pair throws for a pair the table lacks. Letting that escape would leave
    // TryCollect before the score is added and the gem removed.
    try {
        sprite = sprites->GetSprite(gem.GemType, gem.CrystalType);
    } catch (const std::out_of_range& missing) {
        // The gem still counts; its picture flies without an image.
        Engine::Log::Error(missing.what());
    }
    Engine::GameObject* pickup = Engine::Instantiate(*gemPickupTemplate);
    if (auto* display = pickup->GetComponentInChildren<Common::GameUI::ImageWithTextDisplay>(true)) {
        display->SetUp(sprite, PickupText(gem.ScoreValue));
    }
    std::shared_ptr<EventPropagator> scored = GemUIScored;
    // The callback holds its own shared pointers and not this collector, so it can still raise the
    // event if the collector is gone when the picture arrives.
    PickupJumpingToYourPocketUI::SpawnPickupUIToUI(
        start, target->gameObject(), *canvas, pickup,
        [scored, collected] {
            if (scored) {
                scored->RaiseEvent(collected);
            }
        },
        false, true);
}
