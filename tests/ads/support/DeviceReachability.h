#pragma once

#include "engine/device/Application.h"
#include "engine/runtime/Runtime.h"

namespace AdsTesting {

// A test runtime's configuration for a device that reports this network reachability.
inline Engine::RuntimeConfig DeviceWith(Engine::NetworkReachability reachability) {
    Engine::RuntimeConfig config;
    config.persistentPreferences = false;
    config.device.reachability = reachability;
    return config;
}

} // namespace AdsTesting
