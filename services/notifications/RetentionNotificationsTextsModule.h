#pragma once

#include "core/model/ModelModule.h"

namespace Common::Managers {

// The texts of the reminders to come back: "localnotification.retention." followed by the
// number of days and "day", for 1, 3, 7 and 30 (text, "").
class RetentionNotificationsTextsModule : public Common::Model::ModelModule {
public:
    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    // Hands each text to the retention service (when there is one) and tells it the texts are
    // ready.
    void OnModelDownloaded() override;
};

} // namespace Common::Managers
