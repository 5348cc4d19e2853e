#include "multiplayer/coordinator/OpponentCardCheck.h"

#include "core/events/payloads/MultiplayerEvents.h"
#include "tests/multiplayer/MultiplayerTesting.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using MultiplayerTesting::CoordinatorScene;
using Bytes = std::vector<uint8_t>;

// A card from the other side is taken only when it was read whole and names a weapon of the
// registry ("sword_shard" at 0 is no weapon, "sword" and "axe" at 1 and 2 are); any other takes the
// default card (the local arena, trophies and tier, the first weapon at level 0) with a warning.
TEST(OpponentCardCheckTest, AShortCardOrOneNamingNoWeaponIsReplacedByTheDefaultCard) {
    Testing::TestRuntime test;
    CoordinatorScene scene(test);
    const PlayerInfo local(1, 2, 0, 150, 3);
    const PlayerInfo fallback(1, 1, 0, 150, 3);
    const auto bytesOf = [](const PlayerInfo& card) {
        auto wire = PlayerInfo::Serialize(card);
        return Bytes(wire.begin(), wire.end());
    };
    struct Case {
        const char* name;
        std::optional<PlayerInfo> card; // none: nothing could be read
        Bytes bytes;                    // used when not empty
        PlayerInfo expected;
        bool warns;
    };
    const std::vector<Case> cases = {
        {"a whole card", PlayerInfo(0, 2, 3, 90, 7), {}, PlayerInfo(0, 2, 3, 90, 7), false},
        {"no card", std::nullopt, {}, fallback, true},
        {"a weapon index past the registry", PlayerInfo(0, 3, 0, 90, 7), {}, fallback, true},
        {"a negative weapon index", PlayerInfo(0, -1, 0, 90, 7), {}, fallback, true},
        {"an item that is no weapon", PlayerInfo(0, 0, 0, 90, 7), {}, fallback, true},
        {"the bytes of a whole card", std::nullopt, bytesOf(PlayerInfo(1, 1, 2, 5, 1)), PlayerInfo(1, 1, 2, 5, 1), false},
        {"a short record", std::nullopt, Bytes(19, 0), fallback, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::LogCapture log;
        const PlayerInfo checked = c.bytes.empty()
                                       ? OpponentCardCheck::Check(c.card ? &*c.card : nullptr, local, scene.items)
                                       : OpponentCardCheck::Check(c.bytes, local, scene.items);
        EXPECT_EQ(checked, c.expected);
        EXPECT_EQ(log.Texts(Engine::LogLevel::Warning).size(), c.warns ? 1u : 0u);
    }
}

TEST(OpponentCardCheckTest, TheCoordinatorKeepsOnlyACheckedCard) {
    Testing::TestRuntime test;
    CoordinatorScene scene(test);
    scene.playerInfo->LocalPlayerInfo = PlayerInfo(1, 2, 0, 150, 3);
    Testing::LogCapture log;
    CoordinatorScene::Raise<Events::OpponentSendedPlayerInfoEvent>(
        std::make_shared<Events::OpponentSendedPlayerInfoEvent>(std::make_shared<const PlayerInfo>(0, 99, 1, 7, 2)));
    ASSERT_TRUE(scene.playerInfo->OpponentInfo);
    EXPECT_EQ(*scene.playerInfo->OpponentInfo, PlayerInfo(1, 1, 0, 150, 3));
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning),
              std::vector<std::string>{
                  "The opponent's player card was refused (weapon index 99 names no weapon); a default card is used"});
    EXPECT_TRUE(scene.playerInfo->OpponentWeapon()) << "the opponent's weapon can be shown";
}

} // namespace
