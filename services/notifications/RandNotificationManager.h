#pragma once

#include "services/notifications/RetentionNotificationsManager.h"

namespace Common::Managers {

// The variant of the retention reminders whose texts are lists of translation keys joined by
// ";": every read of a text picks one key at random and shows its translation (the key itself
// when it has none).
class RandNotificationManager : public RetentionNotificationsManager {
public:
    class RandNotificationDefinition : public RetentionNotificationDefinition {
    public:
        using RetentionNotificationDefinition::RetentionNotificationDefinition;
        std::string text() const override;
    };

protected:
    std::vector<Definition> MakeDefinitions() const override;
};

} // namespace Common::Managers
