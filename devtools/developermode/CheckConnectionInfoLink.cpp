/*
 * Decides on waking by a plain, case-sensitive search of the home address; a missing connection
 * manager counts as no match, so the object goes.
 */
#include "devtools/developermode/CheckConnectionInfoLink.h"

#include "core/connection/ConnectionInfoManager.h"
#include "engine/object/GameObject.h"

namespace Common::Behaviours {

void CheckConnectionInfoLink::Awake() {
    auto* connection = Common::Managers::Manager::Get<Common::Managers::ConnectionInfoManager>();
    if (!connection || connection->homeURL().find("dev") == std::string::npos) {
        Engine::Destroy(gameObject());
    }
}

} // namespace Common::Behaviours
