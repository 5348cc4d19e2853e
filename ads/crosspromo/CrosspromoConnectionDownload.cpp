/*
 * Fetches a campaign in a routine: it sends the request, parses the reply, lets
 * CrosspromoDownloadSteps complete the campaign, then hands it to the callback. A failure at one
 * of these stages skips the rest but still reaches the end, where the running flag is cleared and
 * the outcome reported. The routine holds the connection by shared pointer but the controller by
 * plain pointer, so the controller must outlive it.
 */
#include "ads/crosspromo/CrosspromoConnectionDownload.h"

#include "ads/crosspromo/CrosspromoDefinition.h"
#include "ads/crosspromo/CrosspromoDownloadSteps.h"
#include "engine/object/Component.h"

namespace Common::Managers {

CrosspromoConnectionDownload::CrosspromoConnectionDownload(std::string gamename, std::string homeURL,
                                                           std::string playerId, std::string containerFilePath,
                                                           std::string backgroundFilePath)
    : CrosspromoConnection(std::move(gamename), std::move(homeURL), std::move(playerId)),
      containerFilePath(std::move(containerFilePath)), backgroundFilePath(std::move(backgroundFilePath)) {}

void CrosspromoConnectionDownload::Download(Engine::Component& routineProvider,
                                            const ICrosspromoContainers& controller,
                                            OnDefinitionDownloaded onDefinitionDownloaded) {
    // Set before the routine starts, so the connection counts as running from the moment this
    // returns, unless the routine has already ended.
    running_ = true;
    routineProvider.StartRoutine(Run(std::static_pointer_cast<CrosspromoConnectionDownload>(shared_from_this()),
                                     &controller, std::move(onDefinitionDownloaded)));
}

Engine::Routine CrosspromoConnectionDownload::Run(std::shared_ptr<CrosspromoConnectionDownload> self,
                                                  const ICrosspromoContainers* controller,
                                                  OnDefinitionDownloaded callback) {
    bool delivered = false;
    Engine::WebRequestPtr request = self->CreateCrosspromoRequest("view");
    co_await request->SendWebRequest();
    std::shared_ptr<CrosspromoDefinition> definition;
    const std::string reply = CrosspromoDownloadSteps::ReplyOf(*request);
    // An empty or unparsable reply leaves delivered false and goes straight to the closing steps.
    if (!reply.empty() && CrosspromoDefinition::TryParseFromJSON(reply, definition)) {
        // Both addresses start empty and just the file paths are given. The object is shared with
        // the steps routine, and its results are read here after that routine ends.
        auto used = std::make_shared<CrosspromoDownloadSteps::Containers>(
            CrosspromoDownloadSteps::Containers{{}, self->containerFilePath, {}, self->backgroundFilePath});
        co_await CrosspromoDownloadSteps::Complete(definition, controller, used);
        if (used->complete) {
            // Copied before the callback, so a handler can already read the addresses from the
            // connection.
            self->containerUrl = used->containerUrl;
            self->backgroundUrl = used->backgroundUrl;
            if (callback) {
                callback(definition);
            }
            delivered = true;
        }
    }
    // Cleared before finished is called, so its handler sees this connection as ended.
    self->running_ = false;
    if (self->finished) {
        self->finished(delivered);
    }
}

} // namespace Common::Managers
