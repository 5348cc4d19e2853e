#pragma once

#include "core/managers/SceneSingletonCore.h"
#include "engine/log/Log.h"

#include <string>

namespace Common::Managers::Detail {
struct SceneSingletonNaming {
    static std::string CreatedObjectName(const std::string& fullName) {
        return "Temp Instance of " + fullName;
    }
    static void ReportMissing(const std::string& fullName) {
        Engine::Log::Info("No instance of " + fullName + ", a temporary one is created.");
    }
    static void ReportCreationProblem(const std::string& fullName) {
        Engine::Log::Error("Problem during the creation of " + fullName);
    }
};
} // namespace Common::Managers::Detail

// Base of scene components that exist once. `get()` answers the registered instance, else the
// first active T in the loaded scenes, else a new object "Temp Instance of <full name>"; an
// instance so found or created is kept across scene loads. An instance registered by its own
// creation lives as long as its scene. Init() runs once for the registered instance.
template <class T>
class SceneSingleton
    : public Common::Managers::Detail::SceneSingletonCore<T, Common::Managers::Detail::SceneSingletonNaming> {
public:
    static bool isInstance() { return SceneSingleton::HasInstance(); }
};
