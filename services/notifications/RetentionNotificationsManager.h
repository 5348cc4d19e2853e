#pragma once

#include "core/managers/Manager.h"
#include "services/notifications/RetentionNotificationDefinition.h"

#include <string>
#include <vector>

namespace Common::Managers {

// Keeps the reminders to come back, due 1, 3, 7 and 30 days after a start, whose texts arrive
// with the settings. Needs the analytics and the local-notification services first.
class RetentionNotificationsManager : public Manager {
public:
    RetentionNotificationsManager();

    std::vector<const Engine::Type*> GetDependencies() const override;

    // Sets the text of every reminder due after `days` days; warns when there is none.
    void SetTextForRetentionNotification(int days, const std::string& text);
    // The texts are complete: the reminders may be scheduled.
    void InformTextsReady() { notificationsReadyToBeScheduled = true; }

    const std::vector<RetentionNotificationDefinition>& definitions() const { return definitions_; }
    bool notificationsReadyToBeScheduled = false;

protected:
    void Init() override {}

private:
    std::vector<RetentionNotificationDefinition> definitions_;
};

} // namespace Common::Managers
