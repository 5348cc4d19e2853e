/*
 * Asks the engine for the identifier at every call and keeps no copy.
 */
#include "core/connection/PlayerId.h"

#include "engine/device/Application.h"

namespace Common::Utils {

std::string PlayerId::GetId() {
    return Engine::Application::deviceUniqueIdentifier();
}

} // namespace Common::Utils
