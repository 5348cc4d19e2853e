#pragma once

#include "tools/gameserver/RequestFields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tools::GameServer {

class Store;
struct Device;

// What players tell the server: support-form feedback and the acceptance of policy popups.
class PlayerMessages {
public:
    explicit PlayerMessages(Store& store) : store_(store) {}

    void Feedback(const PlayerKey& player, const Device& device, const std::optional<std::string>& mail,
                  const std::string& content, int64_t now);
    // The first acceptance of a popup is kept.
    void PolicyAccepted(const PlayerKey& player, int64_t popupId, int64_t now);

private:
    Store& store_;
};

} // namespace Tools::GameServer
