/*
 * Checks that the two opponent displays copy the opponent's league sprite and nickname once and
 * ignore a later opponent. The join and player info events are raised before the view exists, so
 * the components find the data already there on their first frame. A second join under another
 * name then has to leave the text alone.
 */
#include "multiplayer/matchmaking/OpponentLeagueDisplay.h"
#include "multiplayer/matchmaking/OpponentNicknameDisply.h"

#include "core/events/payloads/MultiplayerEvents.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/content/PlayerInfo.h"
#include "services/rankings/RankingsManager.h"
#include "tests/game/MatchTesting.h"

#include <gtest/gtest.h>

namespace {

using MatchTesting::MainSceneMatch;
using MatchTesting::Manager;

// Both show the opponent as it is when they start, and keep it.
TEST(OpponentDisplaysTest, TheLeagueAndNicknameOfTheOpponentAreShownWhenTheyStart) {
    MainSceneMatch game;
    MainSceneMatch::Raise<Events::JoinedRoomEvent>(
        std::make_shared<const Events::JoinedRoomEvent>(Events::JoinedRoomFields{
            .PlayersInRoom = 2, .IsLocalPlayer = true, .OpponentNickname = "Bob", .GameID = "id"}));
    MainSceneMatch::Raise<Events::OpponentSendedPlayerInfoEvent>(
        std::make_shared<const Events::OpponentSendedPlayerInfoEvent>(std::make_shared<const PlayerInfo>(0, 1, 0, 10, 2)));
    // The expected sprite comes from the rankings themselves. It must not be null, since an image
    // left without a sprite would then pass the comparison below.
    const auto league = Manager::Get<Rankings::RankingsManager>()->GetLeagueSprite(2);
    ASSERT_TRUE(league) << "the game's rankings have a league of tier 2";

    auto* view = Engine::GameObject::Create("OpponentView");
    auto* image = Engine::GameObject::Create("League", view)->AddComponent<Engine::Image>();
    auto* text = Engine::GameObject::Create("Nickname", view)->AddComponent<Engine::Text>();
    // The targets are assigned before the first frame runs, so they are in place when the displays
    // write to them.
    view->AddComponent<Multi::OpponentLeagueDisplay>()->leagueImage = image;
    view->AddComponent<Multi::OpponentNicknameDisply>()->NicknameText = text;
    game.Frame();
    EXPECT_EQ(image->sprite, league);
    EXPECT_EQ(text->text, "Bob");

    MainSceneMatch::Raise<Events::JoinedRoomEvent>(
        std::make_shared<const Events::JoinedRoomEvent>(Events::JoinedRoomFields{
            .PlayersInRoom = 2, .IsLocalPlayer = true, .OpponentNickname = "Carol", .GameID = "id2"}));
    // Frames pass after the second join, so a display that followed the event would have had time
    // to show Carol.
    game.Frames(2);
    EXPECT_EQ(text->text, "Bob") << "shown once, at the start";
}

} // namespace
