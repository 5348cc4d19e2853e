/*
 * Init builds the transport and each accepted message then runs as a routine of this manager.
 */
#include "services/feedback/FeedbackManager.h"

#include "core/connection/ConnectionInfoManager.h"

namespace Common::Managers {

void FeedbackManager::Init() {
    ConnectionInfoManager* connection = Manager::Get<ConnectionInfoManager>();
    feedback = std::make_unique<Connection::Feedback>(connection ? connection->homeURL() : "");
}

void FeedbackManager::SendFeedbackWithMail(const std::string& mail, const std::string& content) {
    // Until Init has run there is no transport, and a message given then is dropped.
    if (content.empty() || !feedback) {
        return;
    }
    StartRoutine(feedback->SendFeedbackWithMail(mail.empty() ? " " : mail, content));
}

} // namespace Common::Managers
