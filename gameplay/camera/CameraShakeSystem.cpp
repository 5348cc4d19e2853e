/*
 * Turns three bus events into shakes of the live camera rig. The constructor binds one handler to
 * each event, and each handler passes its own constant range and duration to ShakeCamera, which
 * looks the rig up at that moment. No rig is kept between events, so rigs can come and go while
 * the listeners stay registered. Since a rig runs one shake at a time, a crystal hit soon after a
 * death replaces the 1.25 second shake with one of 0.25 seconds.
 */
#include "gameplay/camera/CameraShakeSystem.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/ReferenceValue.h"
#include "gameplay/camera/CameraRig.h"
#include "gameplay/movement/GroundState.h"

namespace Systems {

using Bus = UEM::UniversalEventsMagistral;

namespace {

void ShakeCamera(const CameraShakeSystem::Shake& shake) {
    if (CameraRig* rig = CameraRig::Instance()) {
        rig->Shake(shake.range, shake.duration);
    }
}

} // namespace

CameraShakeSystem::CameraShakeSystem() {
    if (auto* registry = Common::Managers::Manager::Get<DataAssetsManager>()) {
        CameraReference = registry->GetAsset<ReferenceValue>("CameraReference");
    }
    Bus& bus = Bus::Instance();
    bus.RegisterForEvent<Events::CrystalDieEvent>(
        UEM::EventCallback::Bind(this, &CameraShakeSystem::OnCrystalDie), Bus::EventLifeTime::All,
        Bus::ListenerLifeTime::Game);
    bus.RegisterForEvent<Events::CrystalHitEvent>(
        UEM::EventCallback::Bind(this, &CameraShakeSystem::OnCrystalHit), Bus::EventLifeTime::All,
        Bus::ListenerLifeTime::Game);
    bus.RegisterForEvent<Events::MovementStateChangedEvent>(
        UEM::EventCallback::Bind(this, &CameraShakeSystem::OnMovementStateChange), Bus::EventLifeTime::All,
        Bus::ListenerLifeTime::Game);
}

void CameraShakeSystem::OnCrystalDie(const UEM::EventContext&) {
    ShakeCamera(DieShake);
}

void CameraShakeSystem::OnCrystalHit(const UEM::EventContext&) {
    ShakeCamera(HitShake);
}

void CameraShakeSystem::OnMovementStateChange(const UEM::EventContext& context) {
    auto change = context.Translate<Events::MovementStateChangedEvent>();
    // The translated event is tested before NewState is read; a null NewState fails the cast and
    // shakes nothing.
    if (change && dynamic_cast<const MovementStates::GroundState*>(change->NewState)) {
        ShakeCamera(LandShake);
    }
}

} // namespace Systems
