/*
 * Converts a finished match into a trophy change and posts it through AddScore, using the players'
 * trophy counts in place of the fixed ScoreValue. OnGameEnded decides whether the match counts and
 * gathers both counts, and TrophyChange does the arithmetic with the rounding helpers. Those run
 * in order: RoundedAndClamped first, then ToInt, which relies on a value that is already whole and
 * not negative.
 */
#include "services/rankings/GlobalArenaScoringRequirement.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/managers/Manager.h"
#include "economy/arenas/ArenaUnlockManager.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "engine/log/Log.h"
#include "services/rankings/ArenaNames.h"
#include "services/translations/TranslationsManager.h"

#include <cmath>
#include <limits>

namespace Rankings {

namespace {

using Bus = UEM::UniversalEventsMagistral;
using Common::Managers::Manager;

// Rounded half to even, then kept within 0 and the largest int32, as a float.
float RoundedAndClamped(float value) {
    // Relies on the default rounding mode: 2.5 becomes 2 and 3.5 becomes 4.
    const float rounded = std::nearbyint(value);
    // Written as a negation so that NaN also ends up as 0.
    if (!(rounded > 0.0f)) {
        return 0.0f;
    }
    constexpr float largest = static_cast<float>(std::numeric_limits<int32_t>::max());
    return rounded < largest ? rounded : largest;
}

int32_t ToInt(float clamped) {
    // As a float the largest int32 becomes 2147483648, one too many for the cast, so that value is
    // caught before converting.
    constexpr float largest = static_cast<float>(std::numeric_limits<int32_t>::max());
    return clamped >= largest ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(clamped);
}

} // namespace

// For 500 trophies against 300, d is 200: a win gives 13.48, so 13, and a loss 30.22, so -30. The
// weaker side gains more and loses less; from a lead of 364 a win rounds to 0.
int32_t GlobalArenaScoringRequirement::TrophyChange(bool won, int32_t m, int32_t o) {
    const float mine = static_cast<float>(m);
    const float d = mine - static_cast<float>(o);
    if (won) {
        float change = d * -0.0794f;
        change = change + 29.35838f;
        return ToInt(RoundedAndClamped(change));
    }
    float lost = d * 0.0531f;
    lost = lost + 19.60453f;
    const float clamped = RoundedAndClamped(lost);
    // Caps the loss at what the player owns: at 10 against 10 the formula gives 20, but the result
    // is -10.
    return -ToInt(clamped < mine ? clamped : mine);
}

void GlobalArenaScoringRequirement::Initialize(IRanking* toScore) {
    ScoringRequirement::Initialize(toScore);
    Bus::Instance().RegisterForEvent<Events::GameEndedEvent>(
        UEM::EventCallback::Bind(this, &GlobalArenaScoringRequirement::OnGameEnded), Bus::EventLifeTime::All,
        Bus::ListenerLifeTime::Game);
}

void GlobalArenaScoringRequirement::Dispose() {
    ScoringRequirement::Dispose();
    Bus::Instance().UnregisterForEvent<Events::GameEndedEvent>(
        UEM::EventCallback::Bind(this, &GlobalArenaScoringRequirement::OnGameEnded));
}

std::string GlobalArenaScoringRequirement::GetAdditionalInfo() const {
    auto* unlocks = Manager::Get<ArenaUnlockManager>();
    return unlocks ? ArenaNameAt(unlocks->GetLastIndex()) : std::string();
}

std::string GlobalArenaScoringRequirement::GetToastString() const {
    return Common::Managers::TranslationsManager::Translate("arena.win.requirement",
                                                            "WIN ON THIS ARENA TO EARN TROPHIES!");
}

void GlobalArenaScoringRequirement::OnGameEnded(const UEM::EventContext& context) {
    auto ended = context.Translate<Events::GameEndedEvent>();
    if (!ended) {
        return;
    }
    int32_t change = 0;
    auto* unlocks = Manager::Get<ArenaUnlockManager>();
    auto* players = Manager::Get<PlayerInfoManager>();
    // If one of these conditions fails the change stays 0, and it is still posted below.
    if (!ended->tie && unlocks && players && unlocks->IsLastUnlockedArena(ended->arenaPlayedIndex)) {
        const int32_t mine = players->LocalPlayerInfo.Trophies();
        // With no opponent known the difference is 0, so a win brings 29 and a loss costs 20, or
        // less for a player with fewer than 20.
        int32_t theirs = mine;
        if (players->OpponentInfo) {
            theirs = players->OpponentInfo->Trophies();
        } else {
            Engine::Log::Warning("GlobalArenaScoringRequirement: no opponent card; counting an even match");
        }
        change = TrophyChange(ended->won, mine, theirs);
    }
    AddScore(change);
}

} // namespace Rankings
