/*
 * Follows chests from slot to payout in a loaded economy scene: slots are filled, start opening,
 * may be sped up, and opened chests pay through a claim screen. Slots and the queue of chests to
 * show live in the preferences, so some tests write stored text before the scene is built and
 * others read it back afterwards. Frames drive the queue, which waits for one screen to close
 * before the next opens. The chance table behind the draws is checked alone at the end.
 */
#include "economy/chests/ChestManager.h"

#include "core/connection/TimeUtils.h"
#include "economy/chests/ChanceTable.h"
#include "economy/rewards/RewardData.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/economy/support/EconomyScene.h"
#include "tests/support/TestRuntime.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

using Chests::ChestManager;
using Engine::PlayerPrefs;

// Chest settings count in hours while opening dates count in seconds, so expected dates multiply
// by this.
constexpr double Hour = 3600;

class ChestManagerTest : public ::testing::Test {
protected:
    // Loads the scene on what the store holds, sets the settings, then runs a frame.
    void Build(bool withFreeChest = true, const std::function<void(Common::Model::Settings&)>& settings = {}) {
        scene.Build(withFreeChest);
        if (settings) {
            // Written before the frame below, so work done in that first frame already sees these
            // values.
            settings(scene.Settings());
        }
        test.Frame();
    }
    // The position is that in the list, which can differ from the slot's own index: a slot added
    // third may carry index 1.
    ChestManager::ChestSlot& Normal(size_t index) { return *scene.chests->NormalChestSlots().at(index); }
    void Wait(double seconds) { test.clock().Advance(seconds); }

    // Declared before the scene, so the runtime is built first and destroyed last.
    Testing::TestRuntime test;
    EconomyTesting::EconomyScene scene;
};

TEST_F(ChestManagerTest, AFreshStoreGetsTwoFreeChestsReadyOneAfterTheOther) {
    Build();
    // A reference, so the checks after the opening see the refilled list and not the old one.
    const auto& free = scene.chests->FreeChestSlots();
    ASSERT_EQ(free.size(), 2u);
    EXPECT_TRUE(free[0]->isFree && free[0]->isOpening);
    // A date of 0 is long past, so this chest is ready at once, and the second follows one opening
    // time of 8 hours later.
    EXPECT_EQ(free[0]->openingDate, 0);
    EXPECT_TRUE(scene.chests->CanOpenChestSlot(*free[0]));
    EXPECT_NEAR(free[1]->openingDate, TimeUtils::Now() + 8 * Hour, 0.1);
    EXPECT_EQ(free[1]->index, 1);
    EXPECT_EQ(PlayerPrefs::GetString(ChestManager::freeSlotsKey), ChestManager::SlotsToJson(free));

    // Opening the ready one refills its place, ready one opening time after the other.
    scene.chests->TryOpenChestSlot(*free[0], false);
    ASSERT_EQ(free.size(), 2u);
    // The new slot joins the end of the list but takes the freed index 0. It waits for the one
    // still opening: 8 + 8 = 16 hours.
    EXPECT_EQ(free[1]->index, 0);
    EXPECT_NEAR(free[1]->openingDate, TimeUtils::Now() + 16 * Hour, 0.1);
}

TEST_F(ChestManagerTest, OneNormalChestOpensAtATimeUnlessForced) {
    Build(false);
    EXPECT_TRUE(scene.chests->TryAddChest(scene.wooden, false));
    EXPECT_TRUE(scene.chests->TryAddChest(scene.wooden, false));
    EXPECT_TRUE(scene.chests->TryStartOpeningChest(Normal(0), false));
    EXPECT_DOUBLE_EQ(Normal(0).openingDate, TimeUtils::Now() + 8 * Hour);

    EXPECT_FALSE(scene.chests->TryStartOpeningChest(Normal(1), false));
    EXPECT_FALSE(Normal(1).isOpening);
    // Forcing starts the slot although the call returns false, so the result alone does not tell
    // whether it is opening.
    EXPECT_FALSE(scene.chests->TryStartOpeningChest(Normal(1), true));
    EXPECT_TRUE(Normal(1).isOpening);
}

TEST_F(ChestManagerTest, ASlotIsSpedUpOnceUnlessForced) {
    Build(false);
    // Three hours leave room for two speed-ups of the default one hour each. The forced second one
    // takes effect although it returns false.
    scene.Settings().SetInt("chest.opening.time.Wooden", 3);
    scene.chests->TryAddChest(scene.wooden, false);
    scene.chests->TryStartOpeningChest(Normal(0), false);
    const double ready = Normal(0).openingDate;

    EXPECT_TRUE(scene.chests->TrySpeedUpChestSlot(Normal(0), false));
    EXPECT_FALSE(scene.chests->TrySpeedUpChestSlot(Normal(0), false));
    EXPECT_DOUBLE_EQ(Normal(0).openingDate, ready - Hour);
    EXPECT_FALSE(scene.chests->TrySpeedUpChestSlot(Normal(0), true));
    EXPECT_DOUBLE_EQ(Normal(0).openingDate, ready - 2 * Hour);
}

TEST_F(ChestManagerTest, SlotsTakeTheLowestFreeIndexAndTheNormalSlotsFill) {
    // Stored slots 0 and 2 leave index 1 free. With a maximum of 3, one more chest fits and takes
    // the gap instead of index 3.
    PlayerPrefs::SetString(
        ChestManager::slotsKey,
        R"({"chestSlots":[{"chestHash":0,"isFree":false,"wasSpeeded":false,"isOpening":false,)"
        R"("openingDate":0,"index":0},{"chestHash":0,"isFree":false,"wasSpeeded":true,)"
        R"("isOpening":true,"openingDate":5,"index":2}]})");
    Build(false, [](Common::Model::Settings& settings) { settings.SetInt("chest.max.slots", 3); });
    ASSERT_EQ(scene.chests->NormalChestSlots().size(), 2u);
    EXPECT_TRUE(Normal(1).wasSpeeded);
    EXPECT_EQ(Normal(1).openingDate, 5);

    EXPECT_TRUE(scene.chests->TryAddChest(scene.wooden, false));
    EXPECT_EQ(Normal(2).index, 1);
    EXPECT_EQ(Normal(2).chest(), scene.wooden);
    EXPECT_FALSE(scene.chests->CanAddChest());
    EXPECT_FALSE(scene.chests->TryAddChest(scene.wooden, false));
    EXPECT_EQ(scene.chests->NormalChestSlots().size(), 3u);
}

TEST_F(ChestManagerTest, AnUnreadableStoredListIsKeptAsideAndTheSlotsStartEmpty) {
    PlayerPrefs::SetString(ChestManager::slotsKey, "{not json");
    Testing::LogCapture log;
    Build(false);
    EXPECT_TRUE(scene.chests->NormalChestSlots().empty());
    // The stored text is kept under a key of its own, so later writes of the slot list do not
    // destroy it.
    EXPECT_EQ(PlayerPrefs::GetString("chest.slots.unreadable"), "{not json");
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error).size(), 1u);
}

TEST_F(ChestManagerTest, ChestsOfARewardShowTheClaimScreenOneAfterAnother) {
    Build(false);
    // The fields are kind, chance, lowest and highest amount. A range of 5 to 5 makes each chest
    // pay exactly 5, so the coins tell how many were opened.
    scene.Settings().SetString("chest.loot.Wooden.slot.0", "Soft;1;5;5");
    scene.woodenKind->Claim(2);
    EXPECT_EQ(scene.chests->ChestsToOpen().size(), 1u); // the first is on its way to the screen
    EXPECT_TRUE(scene.chests->MultipleChestOpening);

    test.Frame();
    EXPECT_TRUE(scene.machine->IsCurrentStateA<States::ClaimRewardsState>());
    EXPECT_EQ(scene.coins->GetCurrencyAmount(), 5);
    EXPECT_EQ(scene.chests->ChestsToOpen().size(), 1u);
    test.Frames(3);
    EXPECT_EQ(scene.coins->GetCurrencyAmount(), 5); // the second waits for the first screen to close

    // Closing the screen is what releases the second chest, and the coins go from 5 to 10.
    scene.machine->PopState();
    test.Frames(2);
    EXPECT_TRUE(scene.machine->IsCurrentStateA<States::ClaimRewardsState>());
    EXPECT_EQ(scene.coins->GetCurrencyAmount(), 10);
    scene.machine->PopState();
    test.Frames(2);
    EXPECT_FALSE(scene.chests->MultipleChestOpening);
    // Compared as exact text, tabs and line breaks included, so a change in how the queue is
    // written fails here.
    EXPECT_EQ(PlayerPrefs::GetString(ChestManager::queueKey), "{\n\t\"chests\" : [\n\t]\n}");
}

TEST_F(ChestManagerTest, ChestsLeftInTheQueueAreShownByTheNextStart) {
    // The stored queue holds hashes of chest names, not the names, so an entry is found again only
    // while its name and the hash stay the same.
    PlayerPrefs::SetString(ChestManager::queueKey,
                           R"({"chests":[)" + std::to_string(HashName("Wooden")) + "]}");
    Build(false, [](Common::Model::Settings& settings) { settings.SetString("chest.loot.Wooden.slot.0", "Hard;1;3;3"); });
    test.Frame();
    EXPECT_TRUE(scene.machine->IsCurrentStateA<States::ClaimRewardsState>());
    EXPECT_EQ(scene.stones->GetCurrencyAmount(), 3);
}

TEST_F(ChestManagerTest, TheLootRollPaysOneLineOfEachSlotWithAnAmountFromItsRange) {
    Build(false);
    scene.Settings().SetString("chest.loot.Wooden.slot.0", "Soft;1;1;3");
    // Hard has chance 0 and Gold takes the draw. Gold pays nothing, so the two slots together give
    // one reward.
    scene.Settings().SetString("chest.loot.Wooden.slot.1",
                               "Hard;0;9;9;Gold;1;1;1"); // an unknown kind pays nothing
    std::set<float> amounts;
    // If the three amounts are equally likely, the risk that one is still missing after 100 rolls
    // is negligible.
    for (int i = 0; i < 100; ++i) {
        const auto loot = scene.wooden->Open();
        ASSERT_EQ(loot.size(), 1u);
        EXPECT_EQ(loot[0]->RewardType(), scene.soft);
        amounts.insert(loot[0]->Amount());
    }
    EXPECT_EQ(amounts, (std::set<float>{1, 2, 3}));
}

// The running sums are 0.2, 0.5 and 1.0. A draw equal to a sum takes that entry, so 0.2 gives 0
// and 0.21 gives 1. A draw above the total, 0.7 against 0.5, or an empty table gives -1, which a
// caller must check before using it as an index.
TEST(ChanceTableTest, TheFirstEntryWhoseRunningSumReachesTheDrawWins) {
    const std::vector<float> chances{0.2f, 0.3f, 0.5f};
    EXPECT_EQ(Chests::PickByChance(chances, 0.0f), 0);
    EXPECT_EQ(Chests::PickByChance(chances, 0.2f), 0);
    EXPECT_EQ(Chests::PickByChance(chances, 0.21f), 1);
    EXPECT_EQ(Chests::PickByChance(chances, 1.0f), 2);
    EXPECT_EQ(Chests::PickByChance({0.5f}, 0.7f), -1);
    EXPECT_EQ(Chests::PickByChance({}, 0.0f), -1);
}

} // namespace
