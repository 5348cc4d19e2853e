#include "services/notifications/RetentionNotificationsManager.h"

#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using Common::Managers::RetentionNotificationsManager;

namespace {

class RetentionNotificationsManagerTest : public ::testing::Test {
protected:
    std::string TextOf(const std::string& callbackData) const {
        for (const auto& definition : manager->definitions()) {
            if (definition.callbackData == callbackData) {
                return definition.text;
            }
        }
        ADD_FAILURE() << "no reminder " << callbackData;
        return {};
    }

    Testing::TestRuntime test;
    Testing::LogCapture log;
    RetentionNotificationsManager* manager =
        Engine::GameObject::Create("Retention")->AddComponent<RetentionNotificationsManager>();
};

TEST_F(RetentionNotificationsManagerTest, FourRemindersDueAfterOneThreeSevenAndThirtyDays) {
    std::vector<std::pair<std::string, uint32_t>> reminders;
    for (const auto& definition : manager->definitions()) {
        reminders.emplace_back(definition.callbackData, definition.delayInDays);
    }
    EXPECT_EQ(reminders,
              (std::vector<std::pair<std::string, uint32_t>>{
                  {"retention.1d", 1}, {"retention.3d", 3}, {"retention.7d", 7}, {"retention.30d", 30}}));
}

TEST_F(RetentionNotificationsManagerTest, ATextGoesToTheReminderOfItsDayCount) {
    manager->SetTextForRetentionNotification(7, "Come back!");
    EXPECT_EQ(TextOf("retention.7d"), "Come back!");
    EXPECT_EQ(TextOf("retention.1d"), "");
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Warning).empty());
}

TEST_F(RetentionNotificationsManagerTest, ADayCountWithoutReminderOnlyWarns) {
    for (int days : {5, -1}) {
        manager->SetTextForRetentionNotification(days, "lost");
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                                 "Couldn't set texts for retention notification with days " +
                                     std::to_string(days) +
                                     ". It is not defined in RetentionNotificationsManager!"));
    }
    for (const auto& definition : manager->definitions()) {
        EXPECT_EQ(definition.text, "");
    }
}

} // namespace
