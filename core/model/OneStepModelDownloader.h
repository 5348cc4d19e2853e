#pragma once

#include "core/model/AbstractModelDownloader.h"
#include "core/model/SystemLanguage.h"

#include <optional>
#include <string>

namespace Common::Connection {

// Fetches the model with one form POST of the common form to a fixed path that carries the game
// name and the player id (settings) or the language (translations).
class OneStepModelDownloader : public AbstractModelDownloader {
public:
    enum class Mode { SETTINGS = 0, TRANSLATIONS = 1 };

    // When set, the language asked for in translations mode instead of the device's.
    static inline std::optional<SystemLanguage> languageToDownload;

    OneStepModelDownloader(std::string gamename, std::string homeURL, Mode mode);

    Engine::Routine DownloadModelRoutine(OnModelDownloaded onModelDownloaded) override;
    std::string GetSettingsURL() const;
    std::string GetTranslationsURL(const std::string& language) const;

private:
    Mode mode;
};

} // namespace Common::Connection
