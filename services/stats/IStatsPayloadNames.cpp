/*
 * Keeps the installed names in storage belonging to the current runtime, so a runtime must be
 * current for both calls.
 */
#include "services/stats/IStatsPayloadNames.h"

#include "engine/runtime/Runtime.h"

#include <utility>

namespace Common::Managers {

namespace {
struct InstalledNames {
    std::shared_ptr<IStatsPayloadNames> names;
};
} // namespace

IStatsPayloadNames* IStatsPayloadNames::Installed() {
    // The runtime's slot keeps ownership; callers should not hold this pointer across a later
    // Install.
    return Engine::Runtime::Current().Local<InstalledNames>().names.get();
}

void IStatsPayloadNames::Install(std::shared_ptr<IStatsPayloadNames> names) {
    Engine::Runtime::Current().Local<InstalledNames>().names = std::move(names);
}

} // namespace Common::Managers
