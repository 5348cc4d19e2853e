/*
 * Sends one batch request and turns its reply into campaigns, one at a time and in reply order.
 * Each campaign is parsed, its pictures are completed, and only then is it passed to the callback,
 * so the next one starts after the previous one is finished. When the walk ends, running_ is
 * cleared before the outcome is reported.
 */
#include "ads/crosspromo/MultiCrosspromoConnectionDownload.h"

#include "ads/crosspromo/CrosspromoDownloadSteps.h"
#include "ads/crosspromo/MultiCrosspromoDefinition.h"
#include "engine/object/Component.h"

namespace Common::Managers {

MultiCrosspromoConnectionDownload::MultiCrosspromoConnectionDownload(std::string gamename, std::string homeURL,
                                                                     std::string playerId,
                                                                     std::string containerFilePath,
                                                                     std::string backgroundFilePath)
    : MultiCrosspromoConnection(std::move(gamename), std::move(homeURL), std::move(playerId)),
      containerFilePath(std::move(containerFilePath)), backgroundFilePath(std::move(backgroundFilePath)) {}

void MultiCrosspromoConnectionDownload::Download(Engine::Component& routineProvider,
                                                 const ICrosspromoContainers& controller,
                                                 std::vector<std::string> tags, int32_t amount,
                                                 OnDefinitionDownloaded onDefinitionDownloaded) {
    running_ = true;
    routineProvider.StartRoutine(Run(std::static_pointer_cast<MultiCrosspromoConnectionDownload>(shared_from_this()),
                                     &controller, std::move(tags), amount, std::move(onDefinitionDownloaded)));
}

// The tags and the callback are held by value and survive the waits, but the controller is a plain
// pointer and must outlive the routine.
Engine::Routine MultiCrosspromoConnectionDownload::Run(std::shared_ptr<MultiCrosspromoConnectionDownload> self,
                                                       const ICrosspromoContainers* controller,
                                                       std::vector<std::string> tags, int32_t amount,
                                                       OnDefinitionDownloaded callback) {
    bool delivered = false;
    Engine::WebRequestPtr request = self->JsonToRequest(self->CreateCrosspromoViewRequest("viewBatch", tags, amount));
    co_await request->SendWebRequest();
    const std::string reply = CrosspromoDownloadSteps::ReplyOf(*request);
    // An empty reply gives no passes at all. A reply may also hold fewer campaigns than asked:
    // with amount 3 and two campaigns, index 2 fails to parse and ends the loop after two
    // deliveries.
    for (int index = 0; !reply.empty() && index < amount; ++index) {
        std::shared_ptr<MultiCrosspromoDefinition> definition;
        if (!MultiCrosspromoDefinition::TryParseFromJSON(reply, definition, index)) {
            break;
        }
        // Each campaign gets a fresh record with empty addresses, so nothing carries over from the
        // one before; it is shared with Complete, which fills it in.
        auto used = std::make_shared<CrosspromoDownloadSteps::Containers>(
            CrosspromoDownloadSteps::Containers{{}, self->containerFilePath, {}, self->backgroundFilePath});
        co_await CrosspromoDownloadSteps::Complete(definition, controller, used);
        if (!used->complete) {
            break;
        }
        self->containerUrl = used->containerUrl;
        self->backgroundUrl = used->backgroundUrl;
        if (callback) {
            callback(definition);
        }
        // Stays true when a later campaign fails: one complete campaign is enough for the batch to
        // count as delivered.
        delivered = true;
    }
    self->running_ = false;
    if (self->finished) {
        self->finished(delivered);
    }
}

} // namespace Common::Managers
