/*
 * Flies an object from one element to another and ends the flight by itself. The spawn function
 * places the object and attaches this component, Init stores the ends and options, and Update then
 * moves the object until progress reaches 1. Both ends are kept as references and looked up again
 * on each update, so an end that has vanished cancels the flight without calling onFinish.
 */
#include "ui/widgets/PickupJumpingToYourPocketUI.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Canvas.h"
#include "utilities/easing/Easing.h"

PickupJumpingToYourPocketUI* PickupJumpingToYourPocketUI::SpawnPickupUIToUI(
    Engine::GameObject* start, Engine::GameObject* target, Engine::Canvas& canvas, Engine::GameObject* pickup,
    std::function<void()> onFinish, bool useUnscaled, bool destroyStart) {
    pickup->SetParent(canvas.gameObject(), true);
    pickup->SetAsLastSibling();
    Engine::Transform& placed = pickup->transform();
    placed.SetLocalScale(Engine::Vector3::one());
    placed.SetLocalRotation(Engine::Quaternion::identity());
    placed.SetPosition(start->transform().position());
    auto* flight = pickup->AddComponent<PickupJumpingToYourPocketUI>();
    flight->Init(start, target, std::move(onFinish), useUnscaled, destroyStart);
    return flight;
}

void PickupJumpingToYourPocketUI::Init(Engine::GameObject* start, Engine::GameObject* target,
                                       std::function<void()> finish, bool useUnscaled, bool destroy) {
    _start = start;
    _target = target;
    onFinish = std::move(finish);
    unscaled = useUnscaled;
    destroyStart = destroy;
}

void PickupJumpingToYourPocketUI::Update() {
    Engine::GameObject* start = _start.Get();
    Engine::GameObject* target = _target.Get();
    if (!start || !target) {
        Engine::Destroy(gameObject()); // an end went away with its screen
        return;
    }
    timer += unscaled ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    // With the default travelTime of 2, a timer of 0.5 gives a progress of 0.25. A travelTime of
    // zero or less finishes the flight on the first update.
    progress = travelTime > 0 ? timer / travelTime : 1;
    transform().SetPosition(
        Common::Utils::Easing::EaseVector3(Common::Utils::EaseType::InQuart, start->transform().position(),
                                           target->transform().position(), progress, true, 1, 1));
    if (progress >= 1) {
        if (onFinish) {
            // Runs before the Destroy calls below, so the pickup has not yet been given up when
            // the callback is entered.
            onFinish();
        }
        Engine::Destroy(gameObject());
        if (destroyStart) {
            Engine::Destroy(start);
        }
    }
}
