#pragma once

#include "core/managers/Manager.h"
#include "core/model/SafeModel.h"
#include "core/model/SystemLanguage.h"

#include <memory>
#include <string>

namespace Common::Managers {

// The translations of the current language: a settings model of texts that starts from the copy
// saved by the last run, is overlaid with the built-in "Game/translations" and is then updated
// key by key by the translations the game server delivers for the language.
class TranslationsManager : public Manager {
public:
    static constexpr const char* keyGameLanguage = "game.language";
    static constexpr const char* DOWNLOADED_TRANSLATIONS_KEYS_PREF_KEY = "downloaded.translations.keys";

    // Every GetText result is upper-cased.
    bool AllUpper = false;

    // The translation of a non-empty key that the model holds as a text (even an empty one),
    // otherwise the fallback; upper-cased when AllUpper is set. Answers from what the model
    // holds now and never waits for a download.
    std::string GetText(const std::string& key, const std::string& fallback) const;
    // No download is under way.
    bool translationsDownloaded() const { return translationsBeingDownloaded <= 0; }

protected:
    // Takes the chosen language ("game.language", else the device's) and starts its download.
    void Init() override;

private:
    void DownloadCurrentLanguage();
    void OnTranslationsDownloaded();
    std::shared_ptr<const Common::Model::ModelDescription> DescribeModel() const;

    Common::Connection::SystemLanguage currentLanguage = Common::Connection::SystemLanguage::English;
    std::unique_ptr<Common::Model::SafeModel> safeModel;
    int translationsBeingDownloaded = 0;
};

} // namespace Common::Managers
