#pragma once

#include "gameplay/content/PlayerInfo.h"

#include <memory>
#include <optional>
#include <string>

class WeaponItemDefinition;
namespace Engine {
class Sprite;
}

// A player's card as the end-of-match summary shows it: the card record, its weapon, the
// nickname and the league picture of its global tier (none when the tier has no league).
struct SummaryCard {
    PlayerInfo info;
    WeaponItemDefinition* weapon = nullptr;
    std::string nickname;
    std::shared_ptr<Engine::Sprite> league;
};

// Both players' cards from the player-info service and the rankings' league pictures.
namespace SummaryCards {

// This player's card; none without the player-info service.
std::optional<SummaryCard> Player();
// The opponent's card; none without the player-info service or before an opponent is known.
std::optional<SummaryCard> Opponent();

} // namespace SummaryCards
