#pragma once

#include "core/managers/Manager.h"

namespace Common::Managers {

// The front to the phone's local-notification service. It reports to the analytics service
// during its work, so that service must be initialised first.
class LocalNotificationsManager : public Manager {
public:
    std::vector<const Engine::Type*> GetDependencies() const override;

protected:
    void Init() override {}
};

} // namespace Common::Managers
