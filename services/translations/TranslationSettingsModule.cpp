/*
 * Declares the language list as a model setting with a default and reads it back as separate
 * names.
 */
#include "services/translations/TranslationSettingsModule.h"

#include "utilities/extensions/TextFields.h"

namespace Common::Managers {

namespace {
const std::string keyAvailableLanguages = "available.languages";
}

void TranslationSettingsModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    descriptions.AddDescription(keyAvailableLanguages, std::string("english;polish"));
}

std::vector<std::string> TranslationSettingsModule::GetAvailableLanguages() const {
    // A delivered value must use the default's separator: "english;polish" gives "english" and
    // "polish".
    return Common::Utils::SplitFields(settings()->GetString(keyAvailableLanguages), ';');
}

} // namespace Common::Managers
