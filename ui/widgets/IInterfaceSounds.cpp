/*
 * Looks the sound service up through the manager, keeping no pointer.
 */
#include "ui/widgets/IInterfaceSounds.h"

#include "core/managers/Manager.h"

namespace Common::GameUI {

IInterfaceSounds* IInterfaceSounds::Find() {
    return Common::Managers::Manager::Get<IInterfaceSounds>();
}

} // namespace Common::GameUI
