/*
 * Turns the configured currency entries into buttons; a press hands the entry's count, sign
 * included, to its currency.
 */
#include "devtools/cheats/CurrencyCheat.h"

#include "devtools/cheats/CheatButton.h"
#include "economy/currencies/CurrencyAsset.h"

namespace MainMenu::Cheat {

std::vector<Engine::GameObject*> CurrencyCheat::GetCheats() {
    std::vector<Engine::GameObject*> buttons;
    for (const CurrencyWithCount& entry : Currencies) {
        if (!entry.currency) {
            continue;
        }
        // The press comes after this loop has ended, so the action holds its own shared pointer
        // and count: later edits of Currencies neither change it nor leave it without its
        // currency.
        std::shared_ptr<Gameplay::CurrencyAsset> currency = entry.currency;
        const int32_t count = entry.count;
        const std::string label = "Get " + currency->GetName() + " x " + std::to_string(count);
        if (Engine::GameObject* button =
                MakeCheatButton(ButtonTemplate, label, count < 0, [currency, count] { Place(*currency, count); })) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

void CurrencyCheat::Place(Gameplay::CurrencyAsset& currency, int32_t count) {
    currency.OnCurrencyAmountChange(count);
}

} // namespace MainMenu::Cheat
