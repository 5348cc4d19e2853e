#pragma once

#include "core/events/EventContext.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace Engine {
class Image;
}

namespace Gameplay {

// Flashes on every crystal hit: each hit adds showTime seconds of game time; the marker stays
// white until half a second is left and fades out over that half second.
class HitMarker : public Engine::Component {
public:
    float showTime = 1;
    Engine::Ref<Engine::Image> markerImg;
    float timeLeft = 0;
    // The running fade, empty when idle.
    Engine::RoutineHandle routine;

    void OnCrystalHit(const UEM::EventContext& context);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine Show();
    void SetAlpha(float alpha);
};

} // namespace Gameplay
