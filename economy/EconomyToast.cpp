/*
 * Looks up the toast service first and translates only when there is one, so without it the text
 * is not even fetched.
 */
#include "economy/EconomyToast.h"

#include "core/managers/Manager.h"
#include "services/translations/TranslationsManager.h"
#include "ui/toasts/ToastManager.h"

namespace Gameplay {

void ShowEconomyToast(const std::string& key, const std::string& fallback) {
    if (auto* toasts = Common::Managers::Manager::Get<Common::GameUI::ToastManager>()) {
        toasts->ShowToast(Common::Managers::TranslationsManager::Translate(key, fallback));
    }
}

} // namespace Gameplay
