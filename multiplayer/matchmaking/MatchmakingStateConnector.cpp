/*
 * Fills the matchmaking view with the arena, the two player cards and the cancel button, from data
 * handed in by its owner. Both cards go through SetCard and differ only in the set of view
 * elements they write to. Clicks are passed on through OnCancelClicked, and Init replaces the
 * button's listeners, so it can be called at every start.
 */
#include "multiplayer/matchmaking/MatchmakingStateConnector.h"

#include "core/managers/Manager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/match/PlayerCardView.h"
#include "services/rankings/RankingsManager.h"

namespace Multi {

void MatchmakingStateConnector::Init() {
    if (Engine::Button* button = CancelButton.Get()) {
        // OnCancelClicked is invoked at the moment of the click, so handlers changed after Init
        // still count.
        ResetListenersAndSetNew(*button, [this] { OnCancelClicked.Invoke(); });
    }
}

void MatchmakingStateConnector::SetBackground(const std::string& arenaName,
                                              const std::shared_ptr<Engine::Sprite>& arenaPicture) {
    SetViewText(ArenaName.Get(), arenaName);
    SetViewSprite(ArenaBackground.Get(), arenaPicture);
}

void MatchmakingStateConnector::SetPlayerInfo(const PlayerInfo& info, const WeaponItemDefinition* weapon,
                                              const std::string& nickname) {
    SetCard(Player, info, weapon, nickname);
}

void MatchmakingStateConnector::SetOpponentInfo(const PlayerInfo& info, const WeaponItemDefinition* weapon,
                                                const std::string& nickname) {
    SetCard(Opponent, info, weapon, nickname);
}

void MatchmakingStateConnector::SetCard(const Card& card, const PlayerInfo& info, const WeaponItemDefinition* weapon,
                                        const std::string& nickname) {
    auto* rankings = Common::Managers::Manager::Get<Rankings::RankingsManager>();
    // Without a rankings manager the league picture is passed as null, and the rest of the card is
    // still shown.
    PlayerCardView{card.Nickname.Get(), card.WeaponCard.Get(), card.WeaponLevel.Get(), card.Trophies.Get(),
                   card.League.Get()}
        .Show(info, weapon, nickname, rankings ? rankings->GetLeagueSprite(info.GlobalTier()) : nullptr);
}

} // namespace Multi
