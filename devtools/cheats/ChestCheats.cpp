/*
 * Builds one button whose press looks up the chest manager and walks its two slot lists, asking it
 * to speed up slot after slot. Without the manager a press does nothing.
 */
#include "devtools/cheats/ChestCheats.h"

#include "core/managers/Manager.h"
#include "devtools/cheats/CheatButton.h"
#include "economy/chests/ChestManager.h"

namespace MainMenu::Cheat {

std::vector<Engine::GameObject*> ChestCheats::GetCheats() {
    std::vector<Engine::GameObject*> buttons;
    if (Engine::GameObject* button = MakeCheatButton(ButtonTemplate, "SpeedUpChests", false, &SpeedUpChests)) {
        buttons.push_back(button);
    }
    return buttons;
}

void ChestCheats::SpeedUpChests() {
    auto* chests = Common::Managers::Manager::Get<Chests::ChestManager>();
    if (!chests) {
        return;
    }
    // The braced list holds pointers, so both slot lists are walked in place.
    for (const auto* slots : {&chests->FreeChestSlots(), &chests->NormalChestSlots()}) {
        for (const auto& slot : *slots) {
            chests->TrySpeedUpChestSlot(*slot, true);
        }
    }
}

} // namespace MainMenu::Cheat
