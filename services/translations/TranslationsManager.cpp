/*
 * Keeps the current language's texts in a settings model that is rebuilt for each download. Init,
 * the cycling, a stored choice and a restart all lead to DownloadCurrentLanguage, which replaces
 * the model, lays the built-in texts over it and starts the transfer. On completion the key names
 * are stored, and the next model is described from them. Lookups read whichever model is in place.
 */
#include "services/translations/TranslationsManager.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/model/TwoStepsModelDownloader.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "utilities/extensions/TextFields.h"
#include "utilities/extensions/Utf8.h"
#include "utilities/json/JSONHelper.h"

#include <algorithm>
#include <exception>

namespace Common::Managers {

using Common::Connection::SystemLanguage;
using Common::Model::ModelDescription;
using Common::Model::SafeModel;
using Common::Model::Settings;

namespace {

// Relies on the languages being numbered from 0 with Unknown last: Init rejects stored numbers
// from this count on, and the cycling wraps at it.
constexpr int languageCount = static_cast<int>(SystemLanguage::Unknown) + 1;

// The built-in translations, when the resource exists; an error when it does not map.
std::optional<Settings> LoadBuiltInTranslations() {
    std::shared_ptr<Engine::TextAsset> file = Engine::Resources::Load<Engine::TextAsset>("Game/translations");
    if (!file) {
        return std::nullopt;
    }
    try {
        const Common::Utils::Json parsed = Common::Utils::ParseJson(file->text());
        // JSON that parses but is not an object skips the return and ends at the same error as an
        // exception.
        if (parsed.is_object()) {
            return Settings::FromSerializableSettings(
                Common::Utils::JSONHelper::Deserialize<Settings::SerializableSettings>(parsed));
        }
    } catch (const std::exception&) {
        // reported below
    }
    Engine::Log::Error("Couldnt deserialize translations.txt");
    return std::nullopt;
}

} // namespace

void TranslationsManager::Init() {
    const int stored = Engine::PlayerPrefs::GetInt(keyGameLanguage, -1);
    // The range is checked before the cast, so a stored number that names no language falls back
    // to the device's.
    currentLanguage = Engine::PlayerPrefs::HasKey(keyGameLanguage) && stored >= 0 && stored < languageCount
                          ? static_cast<SystemLanguage>(stored)
                          : Common::Connection::DeviceSystemLanguage();
    DownloadCurrentLanguage();
}

std::shared_ptr<const ModelDescription> TranslationsManager::DescribeModel() const {
    auto description = std::make_shared<ModelDescription>(std::string("translations"));
    for (const std::string& key : Common::Utils::SplitWords(
             Engine::PlayerPrefs::GetString(DOWNLOADED_TRANSLATIONS_KEYS_PREF_KEY, ""), " ")) {
        // The key names come from the last completed download. Each is declared with an empty
        // text, so the model knows it before the server answers.
        description->AddDescription(key, std::string());
    }
    return description;
}

void TranslationsManager::DownloadCurrentLanguage() {
    if (modelDownloadPending) {
        // The model about to be replaced takes its download with it.
        --translationsBeingDownloaded;
    }
    // Counts this download after a replaced one has been taken off. Two quick switches go 0, 1,
    // then back to 0 and up to 1, so the single completion that follows returns the count to 0.
    ++translationsBeingDownloaded;
    modelDownloadPending = true;
    // This is a static of the downloader and not part of the model, so it has to be set before the
    // download starts.
    Common::Connection::TwoStepsModelDownloader::languageToDownload = currentLanguage;
    const ConnectionInfoManager* connection = Manager::Get<ConnectionInfoManager>();
    safeModel = std::make_unique<SafeModel>(connection ? connection->gameName : "",
                                            connection ? connection->homeURL() : "", DescribeModel(),
                                            SafeModel::Mode::TWO_STEPS_TRANSLATIONS);
    if (std::optional<Settings> builtIn = LoadBuiltInTranslations()) {
        // Done before the download starts; the other way round, built-in texts could overwrite
        // fresh ones from the server.
        safeModel->SaveSettings(*builtIn);
    }
    Engine::Log::Info("Previously saved translations: " + safeModel->settings().ToString());
    safeModel->StartDownloadFromServer(*this, [this] { OnTranslationsDownloaded(); });
}

void TranslationsManager::OnTranslationsDownloaded() {
    --translationsBeingDownloaded;
    modelDownloadPending = false;
    std::string keys;
    for (const auto& [key, text] : safeModel->settings().GetStrings()) {
        // The space is the separator DescribeModel splits on, as in "menu.play menu.quit ", so a
        // key must not contain one.
        keys += key + " ";
    }
    Engine::PlayerPrefs::SetString(DOWNLOADED_TRANSLATIONS_KEYS_PREF_KEY, keys);
}

void TranslationsManager::CycleLanguage(int step) {
    int next = static_cast<int>(currentLanguage);
    do {
        // In C++ the remainder of a negative number is negative, hence the added count: with 5
        // languages, stepping back from 0 gives -1, then 4. The loop moves at least once and needs
        // at least one language outside unsupportedLanguages to end.
        next = ((next + step) % languageCount + languageCount) % languageCount;
    } while (std::find(unsupportedLanguages.begin(), unsupportedLanguages.end(),
                       static_cast<SystemLanguage>(next)) != unsupportedLanguages.end());
    currentLanguage = static_cast<SystemLanguage>(next);
    hideNewLanguageDisplayTime_ = Engine::Time::realtimeSinceStartup() + NEW_LANGUAGE_DISPLAY_DURATION;
    DownloadCurrentLanguage();
}

void TranslationsManager::DownloadNextLanguage() {
    CycleLanguage(1);
}

void TranslationsManager::DownloadPreviousLanguage() {
    CycleLanguage(-1);
}

void TranslationsManager::UpdateCurrentLanguage(SystemLanguage language) {
    Engine::PlayerPrefs::SetInt(keyGameLanguage, static_cast<int>(language));
    // Saved before the download begins, so the choice does not depend on how the transfer goes.
    Engine::PlayerPrefs::Save();
    currentLanguage = language;
    DownloadCurrentLanguage();
}

std::string TranslationsManager::GetConnectionErrorText() const {
    return GetText("error.connection",
                   "Please turn on the Internet connection or move to an area with good reception");
}

void TranslationsManager::StopRoutinesAndDownload() {
    StopAllRoutines();
    // A download that was stopped midway has left modelDownloadPending set, so this call takes it
    // off the count before adding the new one.
    DownloadCurrentLanguage();
}

std::string TranslationsManager::GetText(const std::string& key, const std::string& fallback) const {
    // The missing model is tested first, which lets callers ask before Init and get the fallback.
    // AllUpper then applies to the fallback too.
    const std::string& text = !safeModel || key.empty() || !safeModel->settings().HasString(key)
                                  ? fallback
                                  : safeModel->settings().GetStrings().at(key);
    return AllUpper ? Utf8::ToUpper(text) : text;
}

std::string TranslationsManager::Translate(const std::string& key, const std::string& fallback) {
    const auto* translations = Manager::Get<TranslationsManager>();
    // Without a service the fallback comes back in its own case, since AllUpper belongs to the
    // service.
    return translations ? translations->GetText(key, fallback) : fallback;
}

} // namespace Common::Managers
