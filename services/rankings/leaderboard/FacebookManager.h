#pragma once

#include "core/managers/Manager.h"

#include <string>

namespace Common::Managers {

// The social network's service: its settings are kept, and nothing reads them or starts it.
class FacebookManager : public Manager {
public:
    std::string appId;
    bool logsEvents = false;
    bool usesFriends = false;

protected:
    void Init() override {}
};

} // namespace Common::Managers
