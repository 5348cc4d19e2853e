/*
 * Probes the translation service with successive numbered keys and gathers the texts found; the
 * list form is the map form without its indices.
 */
#include "services/translations/TranslationsHelper.h"

#include "core/managers/Manager.h"
#include "services/translations/TranslationsManager.h"

namespace Common::Utils {

std::map<int, std::string> TranslationsHelper::GetAllTranslationsAndIndicesWithKey(const KeyBuilder& key) {
    std::map<int, std::string> found;
    auto* translations = Common::Managers::Manager::Get<Common::Managers::TranslationsManager>();
    if (!translations) {
        return found;
    }
    // A gap ends the search: with texts for 0, 1 and 3 only the first two are returned. The key
    // builder must reach an index without text, or the loop does not end.
    for (int i = 0;; ++i) {
        std::string text = translations->GetText(key(i), "");
        if (text.empty()) {
            return found;
        }
        found.emplace(i, std::move(text));
    }
}

std::vector<std::string> TranslationsHelper::GetAllTranslationsWithKey(const KeyBuilder& key) {
    std::vector<std::string> texts;
    for (auto& [index, text] : GetAllTranslationsAndIndicesWithKey(key)) {
        texts.push_back(std::move(text));
    }
    return texts;
}

} // namespace Common::Utils
