/*
 * Sends one show report in a routine that holds the connection by shared pointer until the request
 * has ended.
 */
#include "ads/crosspromo/MultiCrosspromoConnectionShow.h"

#include "engine/object/Component.h"

namespace Common::Managers {

// Set bannerId before calling this: the request takes it from the connection, not from an
// argument.
void MultiCrosspromoConnectionShow::Show(Engine::Component& routineProvider) {
    running_ = true;
    routineProvider.StartRoutine(Run(std::static_pointer_cast<MultiCrosspromoConnectionShow>(shared_from_this())));
}

Engine::Routine MultiCrosspromoConnectionShow::Run(std::shared_ptr<MultiCrosspromoConnectionShow> self) {
    Engine::WebRequestPtr request = self->JsonToRequest(self->CreateShowClickRequest("show", self->bannerId));
    co_await request->SendWebRequest();
    self->running_ = false;
}

} // namespace Common::Managers
