/*
 * Builds a card for either player from the player-info service, adding the league picture looked
 * up by the card's global tier. A missing service or opponent gives no card, while a missing
 * rankings service only leaves the league picture null.
 */
#include "gameplay/match/SummaryCards.h"

#include "core/managers/Manager.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "services/rankings/RankingsManager.h"

namespace SummaryCards {

namespace {

using Common::Managers::Manager;

std::shared_ptr<Engine::Sprite> League(const PlayerInfo& card) {
    const auto* rankings = Manager::Get<Rankings::RankingsManager>();
    return rankings ? rankings->GetLeagueSprite(card.GlobalTier()) : nullptr;
}

} // namespace

std::optional<SummaryCard> Player() {
    auto* players = Manager::Get<PlayerInfoManager>();
    if (!players) {
        return std::nullopt;
    }
    const PlayerInfo& card = players->LocalPlayerInfo;
    return SummaryCard{card, players->PlayerWeapon(), players->PlayerNickname(), League(card)};
}

std::optional<SummaryCard> Opponent() {
    auto* players = Manager::Get<PlayerInfoManager>();
    if (!players || !players->OpponentInfo) {
        return std::nullopt;
    }
    const PlayerInfo& card = *players->OpponentInfo;
    // The record is copied into the result; the weapon is a plain pointer that the result does not
    // own.
    return SummaryCard{card, players->OpponentWeapon(), players->OpponentNickname(), League(card)};
}

} // namespace SummaryCards
