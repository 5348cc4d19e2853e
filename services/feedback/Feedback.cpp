#include "services/feedback/Feedback.h"

#include "core/connection/GameServerRequests.h"
#include "core/connection/FormFactory.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"

namespace Common::Connection {

Engine::Routine Feedback::SendFeedbackWithMail(std::string mail, std::string content) {
    Engine::WWWForm form = FormFactory::CreateBasicWWWForm();
    form.AddField("mail", mail);
    form.AddField("mail_content", content);
    // The player's address and words are theirs: the log only says that a message went.
    Engine::Log::Info("sending feedback with mail");
    Engine::WebRequestPtr request =
        Engine::WebRequest::Post(homeURL + GameServerRequests::SendFeedbackWithMail, form);
    co_await request->SendWebRequest();
}

} // namespace Common::Connection
