/*
 * Supplies a StateMachineManager at child position 9, or nothing when one of that exact type is
 * registered.
 */
#include "core/managers/AutoManagersContainer.h"

#include "core/states/StateMachineManager.h"

namespace Common::Managers {

std::vector<Manager*> AutoManagersContainer::AppendDefaultManagers() {
    std::vector<Manager*> added;
    AppendIfNotPresent<StateMachineManager>(added, 9);
    return added;
}

} // namespace Common::Managers
