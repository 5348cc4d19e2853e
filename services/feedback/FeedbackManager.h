#pragma once

#include "core/managers/Manager.h"
#include "services/feedback/Feedback.h"

#include <memory>
#include <string>

namespace Common::Managers {

// Sends what the player writes in the support form to the game server, once per message.
class FeedbackManager : public Manager {
public:
    // Nothing for an empty content; an empty mail is sent as a single blank.
    void SendFeedbackWithMail(const std::string& mail, const std::string& content);

protected:
    // Makes the transport for the game-server address.
    void Init() override;

private:
    std::unique_ptr<Connection::Feedback> feedback;
};

} // namespace Common::Managers
