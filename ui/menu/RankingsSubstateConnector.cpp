/*
 * Fills the rankings tab's widgets with the data its caller passes in. Initialize has to come
 * first, since it makes the pools of bars and tiles that the other methods only fill, show or
 * hide. ChangeRanking records whether the global ranking is shown, and FillRankings and ShowMyInfo
 * hand that flag on to their rows, so it must run before them when the ranking changes.
 * FillRankings prepares the bars while they are hidden and leaves it to the Reveal routine to
 * switch them on in turn.
 */
#include "ui/menu/RankingsSubstateConnector.h"

#include "core/connection/TimeUtils.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/rankings/PlayerRankingInfo.h"
#include "services/rankings/RankingPlayerInfoElement.h"
#include "services/rankings/RankingsManager.h"
#include "services/rankings/ScoringRequirement.h"
#include "services/rankings/ScoringRequirementElement.h"
#include "services/rankings/ScoringRequirements.h"
#include "services/translations/TranslationsManager.h"

#include <algorithm>
#include <cstdlib>

namespace MainMenu {

namespace {

// Sets of 3, 5 and 4 requirements give 5, and an empty list gives 0, for which no tile is made.
size_t LargestSet(const std::vector<Rankings::ScoringRequirements>& sets) {
    size_t largest = 0;
    for (const auto& set : sets) {
        largest = std::max(largest, set.Requirements().size());
    }
    return largest;
}

void SetActive(Engine::GameObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

} // namespace

std::string RankingsSubstateConnector::PointsText(int32_t points) {
    // Zero counts as a gain and reads "+0". Widening to 64 bits before taking the absolute value
    // keeps the lowest 32-bit number correct, because its magnitude, 2147483648, does not fit in
    // 32 bits.
    return points >= 0 ? "+" + std::to_string(points)
                       : "-" + std::to_string(std::abs(static_cast<int64_t>(points)));
}

void RankingsSubstateConnector::Initialize(const Rankings::RankingsManager* rankings) {
    // Read ahead of the pool check, so a repeated call renews the translated prefix without making
    // the pools again.
    endsInPrefix = Common::Managers::TranslationsManager::Translate("ranking.ends.in", "ENDS IN:");
    if (pooled) {
        return;
    }
    // The first call settles the size of both pools, so the holders, the templates and the
    // requirement sets must be in place by then.
    pooled = true;
    for (const auto& holder : playerInfoHolders) {
        Engine::GameObject* place = holder.Get();
        Rankings::RankingPlayerInfoElement* bar = nullptr;
        if (place && playerInfoBarTemplate) {
            Engine::GameObject* made = Engine::Instantiate(*playerInfoBarTemplate, place);
            made->SetActive(false);
            bar = made->GetComponent<Rankings::RankingPlayerInfoElement>();
        }
        // Added even when no bar could be made: the empty entry keeps bar i paired with holder i.
        playerBarsPool.emplace_back(bar);
    }
    // Both rankings share one pool of tiles, so it is sized for the largest set of the two.
    const size_t tiles = rankings ? std::max(LargestSet(rankings->DailyScoringRequirements()),
                                             LargestSet(rankings->GlobalScoringRequirements()))
                                  : 0;
    for (size_t i = 0; i < tiles && scoringRequirementTemplate && scoringRequirementsHolder; ++i) {
        Engine::GameObject* made =
            Engine::Instantiate(*scoringRequirementTemplate, scoringRequirementsHolder.Get());
        made->SetActive(false);
        // Columns are centred on the holder and rows go down from its top edge. With 2 columns,
        // pitches of 210 and 165 and a holder 520 high, top is 260 - 82.5 = 177.5, so tile 3
        // (column 1, row 1) lands at (105, 12.5). The column check also guards the division and
        // the remainder.
        if (auto* rect = Engine::GetRectTransform(made); rect && requirementColumns > 0) {
            const auto* holder = Engine::GetRectTransform(scoringRequirementsHolder.Get());
            const float top = holder ? holder->rect().height / 2 - requirementPitchY / 2 : 0;
            const int column = static_cast<int>(i) % requirementColumns;
            const int row = static_cast<int>(i) / requirementColumns;
            rect->SetAnchoredPosition(
                {(static_cast<float>(column) - static_cast<float>(requirementColumns - 1) / 2) *
                     requirementPitchX,
                 top - static_cast<float>(row) * requirementPitchY});
        }
        scoringRequirementsPool.emplace_back(made->GetComponent<Rankings::ScoringRequirementElement>());
    }
}

void RankingsSubstateConnector::ShowThrobbers(bool show) {
    for (Engine::Button* button : {changeRankingButton.Get(), seeRewardsButton.Get()}) {
        if (button) {
            // Interactable exactly when the indicators are hidden, so the toggle cannot be pressed
            // again during a load.
            button->SetInteractable(!show);
        }
    }
    for (const auto& throbber : throbberObjects) {
        SetActive(throbber.Get(), show);
    }
}

void RankingsSubstateConnector::ChangeRanking(const std::string& nextRankingName,
                                              const Rankings::ScoringRequirements* requirements,
                                              bool globalRanking) {
    if (Engine::Text* label = changeRankingButtonText.Get()) {
        label->text = nextRankingName;
    }
    // Must be set before FillRequirements, which passes it to each tile it sets up.
    isGlobal = globalRanking;
    FillRequirements(requirements);
    // The scrolled container is found as the parent of the first holder. Without this reset the
    // new ranking would open at the scroll offset left by the previous one.
    if (!playerInfoHolders.empty() && playerInfoHolders.front()) {
        if (Engine::Transform* rows = playerInfoHolders.front().Get()->transform().parent()) {
            if (auto* rect = Engine::GetRectTransform(rows->gameObject())) {
                rect->SetAnchoredPosition({0, 0});
            }
        }
    }
}

void RankingsSubstateConnector::FillRequirements(const Rankings::ScoringRequirements* requirements) {
    // A null set counts as empty, which hides all the tiles.
    const size_t count = requirements ? requirements->Requirements().size() : 0;
    for (size_t i = 0; i < scoringRequirementsPool.size(); ++i) {
        Rankings::ScoringRequirementElement* tile = scoringRequirementsPool[i].Get();
        if (!tile) {
            continue;
        }
        // The index is tested before the set is read, so requirements may be null here. With 6
        // tiles and 4 requirements, tiles 4 and 5 are hidden, as is a tile whose requirement is
        // null.
        const auto* requirement = i < count ? requirements->Requirements()[i].get() : nullptr;
        if (!requirement) {
            tile->gameObject()->SetActive(false);
            continue;
        }
        const std::string points = PointsText(requirement->ScoreValue());
        // A sprite takes precedence; the custom template is asked for only when there is none.
        if (auto sprite = requirement->Sprite()) {
            tile->SetUp(sprite, points, isGlobal, requirement->GetToastString(),
                        requirement->GetAdditionalInfo());
        } else if (auto view = requirement->CustomTemplate()) {
            tile->SetUp(*view, points, isGlobal, requirement->GetToastString(),
                        requirement->GetAdditionalInfo());
        }
        tile->gameObject()->SetActive(true);
    }
}

void RankingsSubstateConnector::FillRankings(const std::vector<Rankings::PlayerRankingInfo>& playerInfos) {
    // A reveal still running from the previous list would go on switching on bars during the new
    // one, so it is stopped before anything is hidden.
    if (revealRoutine) {
        StopRoutine(revealRoutine);
        revealRoutine = {};
    }
    for (size_t i = 0; i < playerBarsPool.size(); ++i) {
        if (auto* bar = playerBarsPool[i].Get()) {
            bar->gameObject()->SetActive(false);
        }
        SetActive(i < playerInfoHolders.size() ? playerInfoHolders[i].Get() : nullptr, false);
    }
    // The shortest of the three lists sets the limit: 20 players with 50 bars and holders fill
    // rows 0 to 19, and players beyond the last row are left out.
    for (size_t i = 0; i < playerInfos.size() && i < playerBarsPool.size() && i < playerInfoHolders.size();
         ++i) {
        auto* bar = playerBarsPool[i].Get();
        Engine::GameObject* holder = playerInfoHolders[i].Get();
        if (bar && holder) {
            bar->Init(playerInfos[i], isGlobal);
            // Only the holder is switched on here. Its bar stays inactive until Reveal reaches it,
            // so the filled row is not seen early.
            holder->SetActive(true);
        }
    }
    revealRoutine = StartRoutine(Reveal(static_cast<int>(playerInfos.size())));
}

// Waits after each bar it shows, so at 0.2 seconds the fifth bar comes about 0.8 seconds after the
// first. The count may exceed the pool, in which case the routine ends at the last bar. Empty
// entries are passed over without a wait, and real time keeps the pace independent of the game's
// time scale.
Engine::Routine RankingsSubstateConnector::Reveal(int count) {
    for (int i = 0; i < count; ++i) {
        if (static_cast<size_t>(i) >= playerBarsPool.size()) {
            co_return;
        }
        if (auto* bar = playerBarsPool[static_cast<size_t>(i)].Get()) {
            bar->gameObject()->SetActive(true);
            co_await Engine::WaitForSecondsRealtime(routineInterval);
        }
    }
    revealRoutine = {};
}

// Switches bars only, not their holders, so a bar under an inactive holder stays unseen. A count
// of 3 shows bars 0 to 2; zero or less hides them all.
void RankingsSubstateConnector::ShowPlayerBars(int count) {
    for (size_t i = 0; i < playerBarsPool.size(); ++i) {
        if (auto* bar = playerBarsPool[i].Get()) {
            bar->gameObject()->SetActive(static_cast<int>(i) < count);
        }
    }
}

void RankingsSubstateConnector::ShowMyInfo(const Rankings::PlayerRankingInfo& info) {
    if (auto* row = myInfoElement.Get()) {
        // Filled before its object is switched on, so the row does not appear with old values.
        row->Init(info, isGlobal);
    }
    SetActive(myInfoElementObject.Get(), true);
}

void RankingsSubstateConnector::HideMyInfoObject() {
    SetActive(myInfoElementObject.Get(), false);
}

void RankingsSubstateConnector::SetTimeLeftText(float timeLeft) {
    if (Engine::Text* label = timeLeftText.Get()) {
        // Uses the prefix kept by Initialize, which spares a translation lookup at each update of
        // the countdown.
        label->text = endsInPrefix + " " + TimeUtils::GetTimeString(timeLeft);
    }
}

} // namespace MainMenu
