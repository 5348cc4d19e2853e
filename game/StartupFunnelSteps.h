#pragma once

#include "core/events/EventContext.h"
#include "engine/object/Component.h"

namespace Game {

// Raises the steps of the start-up funnel that this game has, each once: the main scene loaded
// (its services are up), the title shown (the loading screen), the main menu opened and the
// player's first move in a match. The funnel itself keeps them to the first start.
class StartupFunnelSteps : public Engine::Component {
protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnMovementStateChanged(const UEM::EventContext& context);
    void StopListening();

    bool titleShown = false;
    bool menuOpened = false;
    bool listening = false;
};

} // namespace Game
