/*
 * Downloads a settings or translations model with a single POST and hands the decoded JSON to a
 * receiver. The mode chosen at construction decides which address the routine builds. After the
 * reply the routine checks the request result, an empty body and a null decode, in that order; a
 * failed check logs a warning and ends the routine without calling the receiver.
 */
#include "core/model/OneStepModelDownloader.h"

#include "core/connection/GameServerRequests.h"
#include "core/connection/FormFactory.h"
#include "core/connection/PlayerId.h"
#include "core/model/HiddenFromLogs.h"
#include "engine/log/Log.h"
#include "engine/net/UrlEscape.h"
#include "engine/net/WebRequest.h"
#include "utilities/extensions/StringExtensions.h"

#include <utility>

namespace Common::Connection {

using Engine::Log;
using Engine::WebRequest;

OneStepModelDownloader::OneStepModelDownloader(std::string gamename, std::string homeURL, Mode mode)
    : AbstractModelDownloader(std::move(gamename), std::move(homeURL)), mode(mode) {}

std::string OneStepModelDownloader::GetSettingsURL() const {
    // The id is the device-id file's text: escaped, it stays one path segment.
    return homeURL + GameServerRequests::GetSettingsOneStep + gamename + "/playerId/" +
           Engine::EscapeURL(Common::Utils::PlayerId::GetId());
}

std::string OneStepModelDownloader::GetTranslationsURL(const std::string& language) const {
    return homeURL + GameServerRequests::GetTranslationsOneStep + language + "/gamename/" + gamename;
}

// A member coroutine keeps only a plain `this` pointer, so its owner must keep the downloader
// alive until the routine ends. The receiver is taken by value and therefore lives in the
// coroutine across the wait.
Engine::Routine OneStepModelDownloader::DownloadModelRoutine(OnModelDownloaded onModelDownloaded) {
    // Settings mode ignores languageToDownload. That member is static, so setting it affects every
    // downloader in translations mode.
    const std::string address = mode == Mode::SETTINGS
                                    ? GetSettingsURL()
                                    : GetTranslationsURL(StringExtensions::ToTitleCase(SystemLanguageName(
                                          languageToDownload.value_or(DeviceSystemLanguage()))));
    Log::Info("Trying to download model from " + address + " for game: " + gamename + " ...");
    Engine::WebRequestPtr request = WebRequest::Post(address, FormFactory::CreateBasicWWWForm());
    // The routine is suspended here until the request finishes; result, error and text are
    // meaningful only after this point.
    co_await request->SendWebRequest();
    if (request->result() != WebRequest::Result::Success) {
        Log::Warning("Server sent error: " + request->error());
        co_return;
    }
    if (request->text().empty()) {
        Log::Warning("Server sent invalid (empty) model!");
        co_return;
    }
    Common::Utils::Json model = Decode(request->text());
    if (model.is_null()) {
        Log::Warning("Couldn't deserialize model! It's " +
                     Common::Model::HiddenFromLogs::ReplyText(request->text()));
        co_return;
    }
    Log::Info("Successfully downloaded and deserialized model!");
    onModelDownloaded(model);
}

} // namespace Common::Connection
