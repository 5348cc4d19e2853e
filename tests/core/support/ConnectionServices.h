#pragma once

#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/WebRequestManager.h"
#include "core/managers/ManagersContainer.h"
#include "engine/object/GameObject.h"
#include "tests/core/support/BuildScene.h"

#include <string>

namespace CoreTesting {

struct ConnectionServices {
    Common::Managers::ConnectionInfoManager* connection = nullptr;
    WebRequestManager* requests = nullptr;
};

// A main scene whose managers container holds the connection info (with `gameName`) and the web
// request manager, initialised in that order.
inline ConnectionServices BuildConnectionServices(const std::string& gameName = "crystal-arena") {
    ConnectionServices services;
    BuildScene([&] {
        Engine::GameObject* root = Engine::GameObject::Create("Managers");
        root->AddComponent<Common::Managers::ManagersContainer>();
        services.connection = Engine::GameObject::Create("ConnectionInfoManager", root)
                                  ->AddComponent<Common::Managers::ConnectionInfoManager>();
        services.connection->gameName = gameName;
        services.requests =
            Engine::GameObject::Create("WebRequestManager", root)->AddComponent<WebRequestManager>();
    });
    return services;
}

} // namespace CoreTesting
