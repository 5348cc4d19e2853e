#pragma once

#include "core/managers/Manager.h"
#include "services/notifications/RetentionNotificationDefinition.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Common::Managers {

class LocalNotificationsManager;

// On every start replaces the pending local notifications with reminders to come back, due 30,
// 7, 3 and 1 days from now with the texts of the downloaded settings. When a reminder opened the
// game it reports that to analytics, and a reminder that once brought the player back is not
// scheduled again, nor are the shorter ones. Needs the analytics and the local-notification
// services first.
class RetentionNotificationsManager : public Manager {
public:
    enum class State { WAITING_FOR_AUTHORIZATION = 0, WAITING_FOR_TEXTS = 1, DONE = 2 };
    using Definition = std::shared_ptr<RetentionNotificationDefinition>;

    RetentionNotificationsManager();

    std::vector<const Engine::Type*> GetDependencies() const override;

    void SetDefinitions(std::vector<Definition> definitions);
    // Sets the text of every reminder due after `days` days; warns when there is none.
    void SetTextForRetentionNotification(int days, const std::string& text);
    // The texts are complete: the reminders may be scheduled.
    void InformTextsReady() { notificationsReadyToBeScheduled = true; }

    const std::vector<Definition>& definitions() const { return definitions_; }
    State state() const { return state_; }
    bool notificationsReadyToBeScheduled = false;

protected:
    void Init() override;
    void Update() override;
    // The four reminders of this service (the random variant makes its own).
    virtual std::vector<Definition> MakeDefinitions() const;

private:
    void CheckHowTheGameWasOpened();
    void ScheduleReminders();

    State state_ = State::WAITING_FOR_AUTHORIZATION;
    std::vector<Definition> definitions_;
    LocalNotificationsManager* notificationsManager = nullptr;
    std::map<std::string, Definition> callbackDataToDefinition;
};

} // namespace Common::Managers
