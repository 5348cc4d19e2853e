/*
 * Sends a tap report as a routine on the caller's component and keeps the running flag up until
 * the request ends.
 */
#include "ads/crosspromo/CrosspromoConnectionClick.h"

#include "engine/object/Component.h"

namespace Common::Managers {

void CrosspromoConnectionClick::Click(Engine::Component& routineProvider) {
    running_ = true;
    routineProvider.StartRoutine(Run(std::static_pointer_cast<CrosspromoConnectionClick>(shared_from_this())));
}

// The shared pointer in the routine keeps the connection alive until then, even if the controller
// replaces it.
Engine::Routine CrosspromoConnectionClick::Run(std::shared_ptr<CrosspromoConnectionClick> self) {
    Engine::WebRequestPtr request = self->CreateCrosspromoRequest("click");
    co_await request->SendWebRequest();
    self->running_ = false;
}

} // namespace Common::Managers
