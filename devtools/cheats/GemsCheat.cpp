/*
 * Makes a button for each pair from AllGemPairs, then a last one that forces a recipe refresh.
 * Without the registry there are no pairs, and only the refresh button can be in the list.
 */
#include "devtools/cheats/GemsCheat.h"

#include "core/managers/Manager.h"
#include "devtools/cheats/CheatButton.h"
#include "devtools/cheats/GemPairs.h"
#include "economy/collection/CollectionRecipesManager.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"

#include <string>

namespace MainMenu::Cheat {

std::vector<Engine::GameObject*> GemsCheat::GetCheats() {
    std::vector<Engine::GameObject*> buttons;
    // Copied from the member so that the actions need no pointer to this component. Label and
    // action both keep the value of this call; a later change of count shows only once GetCheats
    // builds new buttons.
    const int32_t perPress = count;
    for (const GemPair& pair : AllGemPairs()) {
        const std::string label = "Get " + pair.first->GetDescription() + "_" + pair.second->GetDescription() + " x " +
                                  std::to_string(perPress);
        if (Engine::GameObject* button =
                MakeCheatButton(ButtonTemplate, label, false, [pair, perPress] { AddToCollection(pair, perPress); })) {
            buttons.push_back(button);
        }
    }
    Engine::GameObject* refresh = MakeCheatButton(ButtonTemplate, "Refresh the collector, please", false, [] {
        if (auto* recipes = Common::Managers::Manager::Get<CollectionRecipesManager>()) {
            recipes->ForceRefreshRecipes();
        }
    });
    if (refresh) {
        buttons.push_back(refresh);
    }
    return buttons;
}

} // namespace MainMenu::Cheat
