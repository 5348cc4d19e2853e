#pragma once

#include "core/model/AbstractModelDownloader.h"
#include "core/model/SystemLanguage.h"

#include <optional>
#include <string>

namespace Common::Connection {

// Asks the game server for the address of the model document (a form POST of the common form to
// "game/getSettingsURL" or "game/getTranslationsURL"), then fetches that document with a GET.
// Only http and https model addresses are followed.
class TwoStepsModelDownloader : public AbstractModelDownloader {
public:
    enum class Mode { SETTINGS = 0, TRANSLATIONS = 1 };

    // When set, the language asked for in translations mode instead of the device's.
    static inline std::optional<SystemLanguage> languageToDownload;

    TwoStepsModelDownloader(std::string gamename, std::string homeURL, Mode mode);

    Engine::Routine DownloadModelRoutine(OnModelDownloaded onModelDownloaded) override;
    std::string GetAskServerForModelURL() const;
    // The language sent in translations mode, in title case ("English", "Serbocroatian").
    static std::string LanguageText();

private:
    Mode mode;
};

} // namespace Common::Connection
