#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Common::Managers {

// One reminder to come back: its id (also the notification's callback data), its delay in days
// and the text it shows. Whether it has once brought the player back is kept in the preference
// store.
class RetentionNotificationDefinition {
public:
    static constexpr const char* ALREADY_OPENED_PREFIX_ID = "retention.notification.already.opened.";

    RetentionNotificationDefinition(std::string callbackData, uint32_t delayInDays)
        : callbackData(std::move(callbackData)), delayInDays(delayInDays) {}
    virtual ~RetentionNotificationDefinition() = default;

    std::string callbackData;
    uint32_t delayInDays = 0;

    // The text shown; a variant may pick it anew at every read.
    virtual std::string text() const { return storedText; }
    void SetText(std::string value) { storedText = std::move(value); }
    const std::string& StoredText() const { return storedText; }
    bool textsPresent() const { return !text().empty(); }

    // "retention.notification.already.opened." and the callback data holds 1.
    bool openedOnceAlready() const;
    // Stores 1 whatever the value.
    void SetOpenedOnceAlready(bool value);

private:
    std::string storedText;
};

} // namespace Common::Managers
