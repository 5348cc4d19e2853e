/*
 * Follows a reward from its kind to the player's balance, first by claiming kinds directly and
 * then through the claim-rewards screen. A direct claim rounds the amount, changes the balance and
 * raises an event that the bus stores, which is where the tests read it. The screen helper pushes
 * the state with its parameter, runs a frame and returns the row texts, so one call covers both
 * what is shown and what is granted. Refused grants must leave balances, chest queue and stored
 * events untouched.
 */
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "economy/rewards/ClaimRewardsState.h"
#include "economy/rewards/CurrencyRewardType.h"
#include "economy/rewards/RewardData.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/economy/support/EconomyScene.h"
#include "tests/support/TestRuntime.h"
#include "ui/widgets/ImageWithTextDisplay.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using Bus = UEM::UniversalEventsMagistral;

class RewardsTest : public ::testing::Test {
protected:
    RewardsTest() {
        // Built without the free chest, as one test needs the chest queue to be empty after a
        // refused chest grant.
        scene.Build(false);
        test.Frame();
    }
    std::shared_ptr<Rewards::RewardData> Reward(std::shared_ptr<Rewards::RewardType> kind, float amount) {
        auto reward = std::make_shared<Rewards::RewardData>();
        reward->Init(std::move(kind), amount);
        return reward;
    }
    // Pushes the claim-rewards screen and answers the texts of its rows.
    std::vector<std::string> Claim(std::vector<std::shared_ptr<Rewards::RewardData>> rewards, float multiplier,
                                   bool claimed = false) {
        auto parameter = std::make_shared<States::ClaimRewardsStateStartParameter>();
        parameter->rewardDatas = std::move(rewards);
        parameter->currencyMultiplier = multiplier;
        parameter->claimed = claimed;
        scene.machine->PushState<States::ClaimRewardsState>(parameter);
        // The rows are read only after a frame has run with the state pushed.
        test.Frame();
        std::vector<std::string> rows;
        auto* screen = scene.machine->GetStateInstance<States::ClaimRewardsState>();
        for (auto* row : screen->connector()
                             ->rewardsParent.Get()
                             ->GetComponentsInChildren<Common::GameUI::ImageWithTextDisplay>(true)) {
            rows.push_back(row->text.Get()->text);
            // Every row is expected to carry the coins' picture, so this helper suits only rewards
            // of the soft kind.
            EXPECT_EQ(row->image.Get()->sprite, scene.coins->CurrencySprite());
        }
        return rows;
    }

    Testing::TestRuntime test;
    EconomyTesting::EconomyScene scene;
};

TEST_F(RewardsTest, ACurrencyRewardRoundsItsAmountHalvesToEven) {
    struct Case {
        float amount;
        int32_t granted;
    };
    int32_t balance = 0;
    // The expected balance runs 2, 6, 6, 13: 2.5 goes down to the even 2, while 3.5 goes up to the
    // even 4.
    for (const Case& c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{0.4f, 0}, Case{7, 7}}) {
        scene.soft->Claim(c.amount);
        balance += c.granted;
        EXPECT_EQ(scene.coins->GetCurrencyAmount(), balance) << c.amount;
    }
    const auto claims = Bus::Instance().GetStoredEventsAlloc<Events::RewardClaimedEvent>();
    // The grant of 0.4 adds no coin but still raises its event, and the event carries the amount
    // before rounding.
    ASSERT_EQ(claims.size(), 4u);
    EXPECT_EQ(claims[0]->RewardType, scene.soft);
    EXPECT_EQ(claims[0]->Amount, 2.5f);
}

TEST_F(RewardsTest, ANegativeOrUndefinedGrantIsRefused) {
    Testing::LogCapture log;
    scene.soft->Claim(-20);
    // NaN fails every comparison, so a plain test for less than zero would let it through.
    scene.hard->Claim(std::numeric_limits<float>::quiet_NaN());
    scene.woodenKind->Claim(-1);
    EXPECT_EQ(scene.coins->GetCurrencyAmount(), 0);
    EXPECT_EQ(scene.stones->GetCurrencyAmount(), 0);
    EXPECT_TRUE(scene.chests->ChestsToOpen().empty());
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning),
              (std::vector<std::string>{"A grant of -20 Soft is refused: a grant is never negative",
                                        "A grant of NaN Hard is refused: a grant is never negative",
                                        "A grant of -1 Chest.Wooden is refused: a grant is never negative"}));
    EXPECT_TRUE(Bus::Instance().GetStoredEventsAlloc<Events::RewardClaimedEvent>().empty());

    // A grant that is too large is capped rather than refused, so the balance does not overflow.
    scene.soft->Claim(3e10f); // beyond the largest balance: held there
    EXPECT_EQ(scene.coins->GetCurrencyAmount(), std::numeric_limits<int32_t>::max());
}

TEST_F(RewardsTest, TheClaimScreenScalesCurrencyRewardsGrantsThemAndListsTheScaledAmounts) {
    EXPECT_EQ(Claim({Reward(scene.soft, 20)}, 1.5f), std::vector<std::string>{"30 Soft"});
    EXPECT_EQ(scene.coins->GetCurrencyAmount(), 30);
    // The first screen is left before the next claim pushes the same state again.
    scene.machine->PopState();
    test.Frame();

    // 17 times 1.5 is 25.5. The row shows it unrounded, while the grant rounds to the even 26, so
    // the balance goes from 30 to 56.
    EXPECT_EQ(Claim({Reward(scene.soft, 17)}, 1.5f), std::vector<std::string>{"25.5 Soft"});
    EXPECT_EQ(scene.coins->GetCurrencyAmount(), 56);
}

TEST_F(RewardsTest, RewardsGrantedAlreadyAreOnlyListed) {
    // With claimed set, the multiplier is not applied either: the row says 30, not 45.
    EXPECT_EQ(Claim({Reward(scene.soft, 30)}, 1.5f, true), std::vector<std::string>{"30 Soft"});
    EXPECT_EQ(scene.coins->GetCurrencyAmount(), 0);
}

TEST_F(RewardsTest, ARewardWithoutAKindGrantsNothingAndTheRestIsGranted) {
    // The reward without a kind comes first, to show that it neither gets a row nor stops the one
    // after it.
    auto rows = Claim({Reward(nullptr, 5), Reward(scene.soft, 4)}, 1);
    EXPECT_EQ(rows, std::vector<std::string>{"4 Soft"});
    EXPECT_EQ(scene.coins->GetCurrencyAmount(), 4);
}

} // namespace
