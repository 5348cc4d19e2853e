/*
 * Polls the soft currency service instead of subscribing to it, and shows GetProbableCurrency;
 * without a service the text keeps its last content.
 */
#include "economy/currencies/CurrencyTracker.h"

#include "core/managers/Manager.h"
#include "economy/currencies/AbstractSoftCurrencyManager.h"
#include "engine/ui/Text.h"

#include <string>

namespace Gameplay {

void CurrencyTracker::Update() {
    const auto* soft = Common::Managers::Manager::Get<AbstractSoftCurrencyManager>();
    if (Engine::Text* text = currencyText.Get(); text && soft) {
        text->text = std::to_string(soft->GetProbableCurrency());
    }
}

} // namespace Gameplay
