/*
 * Checks the link between the downloaded settings and the retention service: a download makes the
 * module copy the reminder texts into the manager and tell it that they are complete. The module's
 * callback is called directly, without a real download.
 */
#include "services/notifications/RetentionNotificationsTextsModule.h"

#include "services/notifications/LocalNotificationsManager.h"
#include "services/notifications/RetentionNotificationsManager.h"
#include "services/stats/StatsManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace Common::Managers;

namespace {

TEST(RetentionNotificationsTextsModuleTest, ADownloadHandsTheTextsToTheRetentionService) {
    Testing::TestRuntime test;
    RetentionNotificationsManager* retention = nullptr;
    // The retention manager is loaded together with the two services it works with, before the
    // module is asked to find it.
    CoreTesting::LoadManagers([&](Engine::GameObject* root) {
        CoreTesting::AddManager<StatsManager>(root);
        CoreTesting::AddManager<LocalNotificationsManager>(root);
        retention = CoreTesting::AddManager<RetentionNotificationsManager>(root);
    });
    Testing::ModuleHarness<RetentionNotificationsTextsModule> harness;
    // Only the first and the last of the four reminders get a setting, so a text put at the wrong
    // place would show.
    harness.settings.SetString("localnotification.retention.1day", "See you tomorrow");
    harness.settings.SetString("localnotification.retention.30day", "A month already");
    EXPECT_FALSE(retention->notificationsReadyToBeScheduled);

    harness.module.OnModelDownloaded();
    std::vector<std::string> texts;
    for (const auto& definition : retention->definitions()) {
        texts.push_back(definition->text());
    }
    // The texts come in the order of the definitions, 1, 3, 7 and 30 days, and the two without a
    // setting stay without text.
    EXPECT_EQ(texts, (std::vector<std::string>{"See you tomorrow", "", "", "A month already"}));
    // The flag is raised although two texts are missing: ready means that the settings were read,
    // not that each reminder has a text.
    EXPECT_TRUE(retention->notificationsReadyToBeScheduled);
}

TEST(RetentionNotificationsTextsModuleTest, WithoutARetentionServiceADownloadDoesNothing) {
    Testing::TestRuntime test;
    // The scene is loaded with no managers, so the module's search for the service finds none and
    // must cope with that.
    CoreTesting::LoadManagers([](Engine::GameObject*) {});
    Testing::ModuleHarness<RetentionNotificationsTextsModule> harness;
    EXPECT_NO_THROW(harness.module.OnModelDownloaded());
}

} // namespace
