/*
 * Registers a text setting with an empty default, parses its downloaded value into a map of points
 * and answers lookups from that map, which is empty, and so gives 0, until a download parses.
 */
#include "services/rankings/ScoringRequirementsModule.h"

#include "utilities/json/JSONHelper.h"

#include <exception>

namespace Common::Managers {

const std::string& ScoringRequirementsModule::dictionaryKey() {
    static const std::string key = "scoring.requirement.dictionary";
    return key;
}

void ScoringRequirementsModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    descriptions.AddDescription(dictionaryKey(), std::string());
}

void ScoringRequirementsModule::OnModelDownloaded() {
    const std::string text = settings()->GetString(dictionaryKey());
    if (text.empty()) {
        return;
    }
    try {
        const Common::Utils::Json parsed = Common::Utils::ParseJson(text);
        if (parsed.is_object()) {
            // Deserialize has to finish before the assignment happens, so a throw partway leaves
            // typeToValue whole. A text such as [1,2] is valid JSON but no object, and is passed
            // over without an exception.
            typeToValue = Common::Utils::JSONHelper::Deserialize<std::map<std::string, int32_t>>(parsed);
        }
    } catch (const std::exception&) {
        // Not a map of whole points: the previous map stays.
    }
}

int32_t ScoringRequirementsModule::GetScoreValue(const std::string& key) const {
    auto found = typeToValue.find(key);
    return found == typeToValue.end() ? 0 : found->second;
}

} // namespace Common::Managers
