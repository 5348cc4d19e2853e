#pragma once

#include "engine/routines/Routine.h"

#include <string>
#include <utility>

namespace Common::Connection {

// The transport of the support form: a form post of the common form (which carries the game
// name) plus the player's reply address and text to the game server. The reply and any failure
// are not read.
class Feedback {
public:
    explicit Feedback(std::string homeURL) : homeURL(std::move(homeURL)) {}

    // "feedback/sendFeedbackWithMail" with "mail" then "mail_content".
    Engine::Routine SendFeedbackWithMail(std::string mail, std::string content);

private:
    std::string homeURL;
};

} // namespace Common::Connection
