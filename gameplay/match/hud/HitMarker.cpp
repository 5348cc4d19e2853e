/*
 * Crystal hits from the bus add time to a countdown that one routine drains frame by frame while
 * setting the image's opacity. A hit starts that routine only when none is running. Show clears
 * the handle at its end, so the next hit can start it again.
 */
#include "gameplay/match/hud/HitMarker.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Gameplay {

using Bus = UEM::UniversalEventsMagistral;

void HitMarker::Start() {
    Bus::Instance().RegisterForEvent<Events::CrystalHitEvent>(UEM::EventCallback::Bind(this, &HitMarker::OnCrystalHit),
                                                              Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
    SetAlpha(0);
}

void HitMarker::OnDestroy() {
    if (Bus::Exist()) {
        Bus::Instance().UnregisterForEvent<Events::CrystalHitEvent>(
            UEM::EventCallback::Bind(this, &HitMarker::OnCrystalHit));
    }
}

void HitMarker::OnCrystalHit(const UEM::EventContext&) {
    // With showTime 1, a second hit 0.2 seconds after the first leaves 1.8 seconds.
    timeLeft += showTime;
    if (!routine) {
        routine = StartRoutine(Show());
    }
}

void HitMarker::SetAlpha(float alpha) {
    if (Engine::Image* image = markerImg.Get()) {
        image->color = Engine::Color(1, 1, 1, std::clamp(alpha, 0.0f, 1.0f));
    }
}

Engine::Routine HitMarker::Show() {
    SetAlpha(1);
    while (timeLeft >= 0) {
        timeLeft -= Engine::Time::deltaTime();
        if (timeLeft <= 0.5f) {
            // At 0.25 seconds left this gives an alpha of 0.5; SetAlpha clamps a negative
            // remainder to 0.
            SetAlpha(2 * timeLeft);
        }
        co_await Engine::NextFrame();
    }
    SetAlpha(0);
    routine = {};
}

} // namespace Gameplay
