/*
 * Fetches a model in two requests: a POST to the game server whose reply body is the model's
 * address, then a GET of that address. The mode picks the server path and decides whether a
 * language goes into the form. Each reply is checked before the next step, and the decoded
 * document reaches the caller's callback only at the very end.
 */
#include "core/model/TwoStepsModelDownloader.h"

#include "core/connection/GameServerRequests.h"
#include "core/connection/FormFactory.h"
#include "core/model/HiddenFromLogs.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "engine/net/WebRequest.h"
#include "utilities/extensions/StringExtensions.h"

#include <utility>

namespace Common::Connection {

using Engine::Log;
using Engine::WebRequest;

TwoStepsModelDownloader::TwoStepsModelDownloader(std::string gamename, std::string homeURL, Mode mode)
    : AbstractModelDownloader(std::move(gamename), std::move(homeURL)), mode(mode) {}

std::string TwoStepsModelDownloader::GetAskServerForModelURL() const {
    return homeURL + (mode == Mode::SETTINGS ? GameServerRequests::GetSettingsURL
                                             : GameServerRequests::GetTranslationsURL);
}

// An explicit languageToDownload wins over the device language. Title case lowers inner capitals,
// so "SerboCroatian" is sent as "Serbocroatian", a text that SystemLanguageFromName would not
// recognise.
std::string TwoStepsModelDownloader::LanguageText() {
    return StringExtensions::ToTitleCase(
        SystemLanguageName(languageToDownload.value_or(DeviceSystemLanguage())));
}

// Every failure logs a warning and ends the routine without calling onModelDownloaded, so a caller
// learns of success only through the callback. The routine reads members again after it resumes,
// so this downloader must outlive it.
Engine::Routine TwoStepsModelDownloader::DownloadModelRoutine(OnModelDownloaded onModelDownloaded) {
    Engine::WWWForm form = FormFactory::CreateBasicWWWForm();
    if (mode == Mode::TRANSLATIONS) {
        form.AddField("language", LanguageText());
    }
    Engine::WebRequestPtr ask = WebRequest::Post(GetAskServerForModelURL(), form);
    Log::Info("Asking server for model for game: " + gamename + " ...");
    co_await ask->SendWebRequest();
    if (ask->result() != WebRequest::Result::Success) {
        Log::Warning("Server sent WWW error: " + ask->error());
        co_return;
    }
    const std::string modelURL = ask->text();
    if (modelURL.empty()) {
        Log::Warning("Server sent invalid (empty) modelURL!");
        co_return;
    }
    // The address comes from a server reply, so its scheme is checked before the second request is
    // made.
    if (!IsHttpAddress(modelURL)) {
        Log::Warning("Server sent a modelURL that is not an http or https address: " +
                     Engine::OutsideText(modelURL));
        co_return;
    }
    Log::Info("Trying to download model for game: " + gamename + " ... " + Engine::OutsideText(modelURL));
    Engine::WebRequestPtr download = WebRequest::Get(modelURL);
    co_await download->SendWebRequest();
    if (download->result() != WebRequest::Result::Success) {
        Log::Warning("Server sent error: " + download->error());
        co_return;
    }
    if (download->text().empty() && download->data().empty()) {
        Log::Warning("Server sent invalid (empty) model! Bytes: " + std::to_string(download->data().size()) +
                     " sets URL: " + Engine::OutsideText(modelURL));
        co_return;
    }
    // Null stands for a failed decode, which keeps the callback from ever receiving a null model.
    Common::Utils::Json model = Decode(download->text());
    if (model.is_null()) {
        Log::Warning("Couldn't deserialize model! It's " +
                     Common::Model::HiddenFromLogs::ReplyText(download->text()));
        co_return;
    }
    Log::Info("Successfully downloaded and deserialized model!");
    onModelDownloaded(model);
}

} // namespace Common::Connection
