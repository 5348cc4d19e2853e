/*
 * Declares one text setting per reminder delay and, after a download, passes the values to the
 * retention service. The days listed here have to match the delays defined there, or setting a
 * text only logs a warning.
 */
#include "services/notifications/RetentionNotificationsTextsModule.h"

#include "services/notifications/RetentionNotificationsManager.h"

#include <string>

namespace Common::Managers {

namespace {
constexpr int retentionDays[] = {1, 3, 7, 30};

std::string KeyForDays(int days) {
    return "localnotification.retention." + std::to_string(days) + "day";
}
} // namespace

void RetentionNotificationsTextsModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    for (int days : retentionDays) {
        descriptions.AddDescription(KeyForDays(days), std::string());
    }
}

void RetentionNotificationsTextsModule::OnModelDownloaded() {
    RetentionNotificationsManager* retention = Manager::Get<RetentionNotificationsManager>();
    if (!retention) {
        return;
    }
    for (int days : retentionDays) {
        retention->SetTextForRetentionNotification(days, settings()->GetString(KeyForDays(days)));
    }
    // Comes after the loop, because this flag lets the retention service schedule with whatever
    // texts it holds.
    retention->InformTextsReady();
}

} // namespace Common::Managers
