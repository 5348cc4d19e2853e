/*
 * Looks services up through the single container; the answer is null once quitting has begun or
 * when nothing matches.
 */
#include "core/managers/Manager.h"

#include "core/managers/ManagersContainer.h"

namespace Common::Managers {

void Manager::OnConsentSpecified(bool) {}

Manager* Manager::Get(const Engine::Type& managerType) {
    ManagersContainer* container = ManagersContainer::get();
    return container ? container->GetManager(managerType) : nullptr;
}

} // namespace Common::Managers
