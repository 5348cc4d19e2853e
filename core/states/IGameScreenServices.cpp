/*
 * Keeps the installed services in a slot of the current runtime, not in a global, so they belong
 * to that runtime.
 */
#include "core/states/IGameScreenServices.h"

#include "engine/runtime/Runtime.h"

#include <utility>

namespace States {

namespace {
struct InstalledScreenServices {
    std::shared_ptr<IGameScreenServices> services;
};
} // namespace

// The pointer is borrowed: the slot shares ownership, and a later Install may end the object's
// life.
IGameScreenServices* IGameScreenServices::Installed() {
    return Engine::Runtime::Current().Local<InstalledScreenServices>().services.get();
}

void IGameScreenServices::Install(std::shared_ptr<IGameScreenServices> services) {
    Engine::Runtime::Current().Local<InstalledScreenServices>().services = std::move(services);
}

} // namespace States
