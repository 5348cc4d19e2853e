/*
 * Builds its buttons from a fixed table, so another score change takes just another row. A press
 * looks up the rankings manager, picks the global or the daily ranking by the row's flag and adds
 * the signed score to it; without the manager it does nothing.
 */
#include "devtools/cheats/RankingsCheat.h"

#include "core/managers/Manager.h"
#include "devtools/cheats/CheatButton.h"
#include "services/rankings/RankingsManager.h"

#include <string>

namespace MainMenu::Cheat {

std::vector<Engine::GameObject*> RankingsCheat::GetCheats() {
    struct Change {
        const char* label;
        bool global;
        int32_t score;
    };
    static const Change changes[] = {{"Global Ranking +100", true, 100},
                                     {"Global Ranking -100", true, -100},
                                     {"Daily Ranking +1000", false, 1000},
                                     {"Daily Ranking -1000", false, -1000}};
    std::vector<Engine::GameObject*> buttons;
    for (const Change& change : changes) {
        const bool global = change.global;
        const int32_t score = change.score;
        // The false holds for the -100 and -1000 rows too, so these buttons are not marked red,
        // unlike a negative count in CurrencyCheat.
        Engine::GameObject* button = MakeCheatButton(ButtonTemplate, change.label, false, [global, score] {
            if (auto* rankings = Common::Managers::Manager::Get<Rankings::RankingsManager>()) {
                (global ? rankings->GlobalRanking() : rankings->DailyRanking()).AddScore(score);
            }
        });
        if (button) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

} // namespace MainMenu::Cheat
