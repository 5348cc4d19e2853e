/*
 * Downloads the model in one coroutine: it posts the form, suspends until the request ends,
 * decodes the reply and passes the result to the receiver. The game name and home address are
 * members read by the routine, the name even after the suspension, so the downloader must outlive
 * a running download.
 */
#include "core/model/ModelDownloader.h"

#include "core/connection/GameServerRequests.h"
#include "core/connection/FormFactory.h"
#include "core/model/HiddenFromLogs.h"
#include "engine/log/Log.h"
#include "engine/net/UrlEscape.h"
#include "engine/net/WebRequest.h"

#include <utility>

namespace Common::Connection {

using Engine::Log;
using Engine::WebRequest;

ModelDownloader::ModelDownloader(std::string gamename, std::string homeURL)
    : AbstractModelDownloader(std::move(gamename), std::move(homeURL)) {}

Engine::Routine ModelDownloader::DownloadModelRoutine(OnModelDownloaded onModelDownloaded) {
    // The query value is percent-encoded so that the game name cannot add parameters.
    const std::string address =
        homeURL + GameServerRequests::Content + "?modelId=" + Engine::EscapeURL(gamename);
    Log::Info("Trying to download model from " + address + " with modelId: " + gamename);
    Engine::WebRequestPtr request = WebRequest::Post(address, FormFactory::CreateBasicWWWForm());
    co_await request->SendWebRequest();
    if (request->result() != WebRequest::Result::Success) {
        Log::Warning("No connection to server! WWW Error: " + request->error());
        // The receiver is not called on failure, so whoever waits for the model needs a time limit
        // of their own.
        co_return;
    }
    // Stays null when the reply is empty; the receiver is still called then and must accept null.
    Common::Utils::Json model;
    const std::string& text = request->text();
    if (text.empty()) {
        Log::Info("Cannot deserialize JSON text: " + text);
    } else {
        model = Decode(text);
        // The reply can carry keys, so its text passes the log filter first.
        Log::Info("Deserialized JSON text: " + Common::Model::HiddenFromLogs::ReplyText(text));
    }
    Log::Info("Successfully downloaded model from " + address + " with modelId: " + gamename);
    onModelDownloaded(model);
}

} // namespace Common::Connection
