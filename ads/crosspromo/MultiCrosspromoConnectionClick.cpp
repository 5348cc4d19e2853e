/*
 * Sends one click report in a routine, with running_ true from the call of Click until the request
 * has ended, whatever its outcome.
 */
#include "ads/crosspromo/MultiCrosspromoConnectionClick.h"

#include "engine/object/Component.h"

namespace Common::Managers {

void MultiCrosspromoConnectionClick::Click(Engine::Component& routineProvider, int64_t clickedBannerId) {
    running_ = true;
    routineProvider.StartRoutine(
        Run(std::static_pointer_cast<MultiCrosspromoConnectionClick>(shared_from_this()), clickedBannerId));
}

// Holding self by shared pointer keeps the connection alive across the wait, even if its owner
// lets go of it.
Engine::Routine MultiCrosspromoConnectionClick::Run(std::shared_ptr<MultiCrosspromoConnectionClick> self,
                                                    int64_t bannerId) {
    Engine::WebRequestPtr request = self->JsonToRequest(self->CreateShowClickRequest("click", bannerId));
    co_await request->SendWebRequest();
    self->running_ = false;
}

} // namespace Common::Managers
