#pragma once

#include "core/managers/Manager.h"
#include "core/model/SafeModel.h"
#include "core/model/SystemLanguage.h"

#include <memory>
#include <string>
#include <vector>

namespace Common::Managers {

// The translations of the current language: a settings model of texts that starts from the copy
// saved by the last run, is overlaid with the built-in "Game/translations" and is then updated
// key by key by the translations the game server delivers for the language.
class TranslationsManager : public Manager {
public:
    static constexpr const char* keyGameLanguage = "game.language";
    static constexpr const char* DOWNLOADED_TRANSLATIONS_KEYS_PREF_KEY = "downloaded.translations.keys";
    // How long the developer cycling shows the new language's name, in real seconds.
    static constexpr float NEW_LANGUAGE_DISPLAY_DURATION = 2;

    // Not read by the game.
    Common::Connection::SystemLanguage simulatedLanguage = Common::Connection::SystemLanguage::English;
    // Every GetText result is upper-cased.
    bool AllUpper = false;
    // Skipped by the language cycling.
    std::vector<Common::Connection::SystemLanguage> unsupportedLanguages = {
        Common::Connection::SystemLanguage::Arabic, Common::Connection::SystemLanguage::Hebrew};

    // The translation of a non-empty key that the model holds as a text (even an empty one),
    // otherwise the fallback; upper-cased when AllUpper is set. Answers from what the model
    // holds now and never waits for a download.
    std::string GetText(const std::string& key, const std::string& fallback) const;
    // GetText of the registered service, or the fallback when there is none.
    static std::string Translate(const std::string& key, const std::string& fallback);
    // No download is under way.
    bool translationsDownloaded() const { return translationsBeingDownloaded <= 0; }
    Common::Connection::SystemLanguage CurrentLanguage() const { return currentLanguage; }

    // Developer cycling: the next (previous) language, skipping the unsupported ones, is shown on
    // screen for a moment and downloaded; the choice is not stored.
    void DownloadNextLanguage();
    void DownloadPreviousLanguage();
    // Until this real time the developer cycling's new language is on screen.
    float hideNewLanguageDisplayTime() const { return hideNewLanguageDisplayTime_; }
    // Stores the language as the chosen one, makes it current and downloads it.
    void UpdateCurrentLanguage(Common::Connection::SystemLanguage language);
    // The translated request to go online.
    std::string GetConnectionErrorText() const;
    // Stops this service's routines and downloads the current language again.
    void StopRoutinesAndDownload();

protected:
    // Takes the chosen language ("game.language", else the device's) and starts its download.
    void Init() override;

private:
    void CycleLanguage(int step);
    void DownloadCurrentLanguage();
    void OnTranslationsDownloaded();
    std::shared_ptr<const Common::Model::ModelDescription> DescribeModel() const;

    Common::Connection::SystemLanguage currentLanguage = Common::Connection::SystemLanguage::English;
    std::unique_ptr<Common::Model::SafeModel> safeModel;
    // Downloads started and not completed. A download whose model is replaced by a newer one
    // can no longer complete, so it stops counting then.
    int translationsBeingDownloaded = 0;
    bool modelDownloadPending = false;
    float hideNewLanguageDisplayTime_ = 0;
};

} // namespace Common::Managers
