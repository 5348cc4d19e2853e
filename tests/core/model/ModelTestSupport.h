#pragma once

#include "core/connection/ConnectionInfoManager.h"
#include "core/model/ModelDescription.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "tests/core/support/ManagersScene.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ModelTesting {

inline const std::vector<std::pair<std::string, std::string>> commonForm = {
    {"playerId", "5e1f0c"},
    {"platform", "android"},
    {"gamename", "crystal-arena"},
    {"package_id", "com.example.crystalarena"}};

// A runtime configuration talking to the game server at `serverUrl`, with the device of commonForm.
inline Engine::RuntimeConfig Config(const std::string& serverUrl) {
    Engine::RuntimeConfig config;
    config.persistentPreferences = false;
    config.serverUrl = serverUrl;
    config.device.deviceUniqueIdentifier = "5e1f0c";
    config.device.identifier = "com.example.crystalarena";
    return config;
}

// A scene object that only runs routines.
class Host : public Engine::Component {};

inline Host* CreateHost() {
    return Engine::GameObject::Create("Host")->AddComponent<Host>();
}

// The model the safe-model tests use: four keys, one of each kind.
inline std::shared_ptr<Common::Model::ModelDescription>
SampleDescription(const std::string& identifier = "8") {
    auto description = std::make_shared<Common::Model::ModelDescription>(identifier);
    description->AddDescription("slots", 3);
    description->AddDescription("name", "Arena");
    description->AddDescription("speed", 1.0f);
    description->AddDescription("enabled", false);
    return description;
}

// Loads a main scene whose managers container holds the connection info (game name
// "crystal-arena") and whatever `more` adds below the container, initialised in that order.
inline Common::Managers::ConnectionInfoManager*
BuildManagers(const std::function<void(Engine::GameObject* container)>& more = {}) {
    Common::Managers::ConnectionInfoManager* connection = nullptr;
    CoreTesting::LoadManagers([&](Engine::GameObject* container) {
        connection = CoreTesting::AddManager<Common::Managers::ConnectionInfoManager>(container);
        connection->gameName = "crystal-arena";
        if (more) {
            more(container);
        }
    });
    return connection;
}

} // namespace ModelTesting
