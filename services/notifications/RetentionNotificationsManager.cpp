/*
 * Moves through three states, one step per Update at most: wait for authorisation, wait for texts,
 * done. On authorisation it records which reminder opened the game; once the texts are announced
 * it queues a cancel-all followed by the new reminders. The record must come first, because
 * scheduling reads the opened marks to decide where to stop.
 */
#include "services/notifications/RetentionNotificationsManager.h"

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "services/stats/StatsManager.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace Common::Managers {

namespace {
template <class T> std::vector<RetentionNotificationsManager::Definition> FourReminders() {
    return {std::make_shared<T>("retention.1d", 1), std::make_shared<T>("retention.3d", 3),
            std::make_shared<T>("retention.7d", 7), std::make_shared<T>("retention.30d", 30)};
}
} // namespace

RetentionNotificationsManager::RetentionNotificationsManager()
    : definitions_(FourReminders<RetentionNotificationDefinition>()) {}

std::vector<RetentionNotificationsManager::Definition>
RetentionNotificationsManager::MakeDefinitions() const {
    // Returning the current list lets definitions passed to SetDefinitions before Init survive it.
    return definitions_;
}

std::vector<const Engine::Type*> RetentionNotificationsManager::GetDependencies() const {
    return {&Engine::Type::Of<StatsManager>(), &Engine::Type::Of<LocalNotificationsManager>()};
}

void RetentionNotificationsManager::SetDefinitions(std::vector<Definition> definitions) {
    definitions_ = std::move(definitions);
}

void RetentionNotificationsManager::Init() {
    // Called here and not in the constructor, where a virtual call would not reach the override of
    // a derived class.
    definitions_ = MakeDefinitions();
    callbackDataToDefinition.clear();
    for (const Definition& definition : definitions_) {
        // List and map share the same objects. If two definitions had the same callback data, the
        // later one would be found.
        callbackDataToDefinition[definition->callbackData] = definition;
    }
    notificationsManager = Manager::Get<LocalNotificationsManager>();
}

void RetentionNotificationsManager::SetTextForRetentionNotification(int days, const std::string& text) {
    bool matched = false;
    for (const Definition& definition : definitions_) {
        // The sign is tested before the cast, since -1 would otherwise become 4294967295. The loop
        // goes on after a match, so reminders with equal delays all get the text.
        if (days >= 0 && definition->delayInDays == static_cast<uint32_t>(days)) {
            definition->SetText(text);
            matched = true;
        }
    }
    if (!matched) {
        Engine::Log::Warning("Couldn't set texts for retention notification with days " +
                             std::to_string(days) + ". It is not defined in RetentionNotificationsManager!");
    }
}

void RetentionNotificationsManager::Update() {
    switch (state_) {
    case State::WAITING_FOR_AUTHORIZATION:
        if (notificationsManager && notificationsManager->authorized) {
            CheckHowTheGameWasOpened();
            state_ = State::WAITING_FOR_TEXTS;
        }
        break;
    case State::WAITING_FOR_TEXTS:
        if (notificationsReadyToBeScheduled) {
            // This state is entered only with a manager present, so the pointer is not tested
            // again. The cancel-all is queued ahead of the new reminders and therefore does not
            // remove them.
            notificationsManager->CancelAllNotifications();
            ScheduleReminders();
            state_ = State::DONE;
        }
        break;
    case State::DONE:
        break;
    }
}

void RetentionNotificationsManager::CheckHowTheGameWasOpened() {
    const std::string opened = notificationsManager->GetOpenedWithNotificationCallbackData();
    if (opened.empty()) {
        return;
    }
    auto found = callbackDataToDefinition.find(opened);
    // Callback data of a notification that is not one of the reminders is left unreported.
    if (found == callbackDataToDefinition.end()) {
        return;
    }
    auto* stats = Manager::Get<StatsManager>();
    if (stats) {
        stats->NotificationOpened(opened);
    }
    // The general event above goes out for each start from a reminder, the unique one only the
    // first time, as the mark is stored right after.
    if (!found->second->openedOnceAlready()) {
        if (stats) {
            stats->NotificationOpenedUnique(opened);
        }
        found->second->SetOpenedOnceAlready(true);
    }
}

void RetentionNotificationsManager::ScheduleReminders() {
    // Sorts a copy, so definitions() keeps its order.
    std::vector<Definition> longestFirst = definitions_;
    std::stable_sort(longestFirst.begin(), longestFirst.end(), [](const Definition& a, const Definition& b) {
        return a->delayInDays > b->delayInDays;
    });
    for (const Definition& definition : longestFirst) {
        if (definition->openedOnceAlready()) {
            // Ends the whole pass, not just this reminder: if the 7-day one was opened before, the
            // 30-day one has already been queued, and those for 7, 3 and 1 days are left out.
            return;
        }
        if (!definition->textsPresent()) {
            continue;
        }
        const std::string body = definition->text();
        // A day counts as exactly 24 hours from now in UTC, so a delay of 3 is due in 72 hours.
        const auto due = Engine::Time::UtcNow() + std::chrono::hours(24) * definition->delayInDays;
        notificationsManager->ScheduleLocalNotification(definition->callbackData,
                                                        Engine::Application::productName(), body, due, "");
        Engine::Log::Info("Scheduled retention notification for " + std::to_string(definition->delayInDays) +
                          " with text: " + definition->text() +
                          " and callbackData: " + definition->callbackData);
    }
}

} // namespace Common::Managers
