/*
 * Turns collected gems into one row per picture index and holds the opponent's rows to the same
 * picture table. This player's gems come from the events stored on the bus; the opponent's rows go
 * through OpponentRowsCheck with the table's size as the limit.
 */
#include "gameplay/match/SummaryRows.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/managers/Manager.h"
#include "engine/log/Log.h"
#include "gameplay/content/Gem.h"
#include "gameplay/crystals/gems/GemSpritesManager.h"
#include "gameplay/match/OpponentRowsCheck.h"

#include <algorithm>
#include <stdexcept>
#include <string>

SummaryRows SummaryRows::OfRunningGame() {
    return SummaryRows(Common::Managers::Manager::Get<UI::GemSpritesManager>());
}

std::vector<SummaryData> SummaryRows::Group(const Gems& gems) const {
    std::vector<SummaryData> rows;
    if (!table) {
        if (!gems.empty()) {
            Engine::Log::Error(
                "The gems could not be grouped into summary rows: there is no gem picture table");
        }
        return rows;
    }
    for (const auto& event : gems) {
        const Gem* gem = event ? event->Gem.get() : nullptr;
        if (!gem) {
            continue;
        }
        int32_t index = 0;
        try {
            // GetSpriteIndex throws out_of_range for a pair without a picture; catching it per gem
            // keeps the rows of the other gems.
            index = table->GetSpriteIndex(gem->GemType, gem->CrystalType);
        } catch (const std::out_of_range& error) {
            Engine::Log::Error(std::string(error.what()) + "; the gem is left out of the summary");
            continue;
        }
        auto row = std::find_if(rows.begin(), rows.end(),
                                [index](const SummaryData& r) { return r.SpriteIndex == index; });
        // Gems of index 2, 0 and 2 scoring 5, 3 and 4 give the rows {2, 2, 9} and {0, 1, 3}.
        if (row == rows.end()) {
            rows.push_back({.SpriteIndex = index, .Amount = 1, .Score = gem->ScoreValue});
        } else {
            row->Amount += 1;
            row->Score += gem->ScoreValue;
        }
    }
    return rows;
}

std::vector<SummaryData> SummaryRows::OfCollectedGems() const {
    return Group(UEM::UniversalEventsMagistral::Instance().GetStoredEventsAlloc<Events::GemCollectedEvent>());
}

std::vector<SummaryData> SummaryRows::CheckOpponentRows(const std::vector<SummaryData>& rows) const {
    // Without a table the size is 0, so every opponent row is refused.
    return OpponentRowsCheck::Check(rows, table ? table->Sprites().size() : 0);
}
