#pragma once

#include "core/managers/SceneSingletonCore.h"

#include <string>

namespace OrvCommon {

namespace Detail {
struct SceneSingletonNaming {
    static std::string CreatedObjectName(const std::string& fullName) { return "Autocreated " + fullName; }
    static void ReportMissing(const std::string&) {}
    static void ReportCreationProblem(const std::string&) {}
};
} // namespace Detail

// The silent twin of ::SceneSingleton: the same accessor and life cycle, no log lines, and a
// created object is named "Autocreated <full name>".
template <class T>
class SceneSingleton : public Common::Managers::Detail::SceneSingletonCore<T, Detail::SceneSingletonNaming> {
};

} // namespace OrvCommon
