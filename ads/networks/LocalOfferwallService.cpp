#include "ads/networks/LocalOfferwallService.h"

namespace Common::Managers {

void LocalOfferwallService::Update() {
    if (!connecting) {
        return;
    }
    connecting = false;
    connected = true;
    if (listener) {
        listener->OnConnectSuccess();
    }
}

} // namespace Common::Managers
