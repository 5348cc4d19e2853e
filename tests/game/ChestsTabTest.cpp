#include "ads/networks/LocalAdFill.h"
#include "core/connection/TimeUtils.h"
#include "core/model/AbstractModelManager.h"
#include "economy/chests/ChestModule.h"
#include "economy/chests/Chest.h"
#include "economy/chests/ChestManager.h"
#include "economy/chests/ChestSlotRepresentation.h"
#include "economy/chests/ChestSlotState.h"
#include "economy/currencies/HardCurrencyManager.h"
#include "economy/currencies/TalloSoftCurrencyManager.h"
#include "economy/rewards/ClaimRewardsState.h"
#include "economy/rewards/RewardType.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game/MatchTesting.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/TempFolder.h"
#include "ui/menu/ChestsSubstate.h"
#include "ui/popups/DefaultUniversalPopup.h"
#include "ui/popups/UniversalPopupState.h"

#include <gtest/gtest.h>
#include <memory>

// The chests tab of the game's main menu, on the game's chests and built-in chest settings.
namespace {

using Chests::ChestManager;
using Chests::ChestSlotRepresentation;
using MatchTesting::Manager;

constexpr double Hour = 3600;

class ChestsTabTest : public ::testing::Test {
protected:
    void Open(
        Engine::RuntimeConfig config = MatchTesting::MainSceneMatch::RoomServerConfig("rooms.invalid:7420")) {
        game = std::make_unique<MatchTesting::MainSceneMatch>(std::move(config));
        chests = Manager::Get<ChestManager>();
        Menu()->PushState<MainMenu::ChestsSubstate>(true);
        game->Frames(40);
        tab = dynamic_cast<MainMenu::ChestsSubstate*>(Menu()->CurrentSubState());
        ASSERT_NE(tab, nullptr);
    }
    MainMenu::MenuState* Menu() const { return game->machine->GetStateInstance<MainMenu::MenuState>(); }
    ChestSlotRepresentation& Slot(size_t index) const { return *tab->slotsParents.at(index).Get(); }
    static std::string StateOf(const ChestSlotRepresentation& view) {
        return view.CurrentState() ? view.CurrentState()->GetName() : "";
    }
    static void Press(const ChestSlotRepresentation& view) { view.chestButton.Get()->onClick.Invoke(); }
    std::shared_ptr<Chests::Chest> Chest(const std::string& name) const {
        return game->registry->GetAsset<Chests::Chest>(name);
    }

    std::unique_ptr<MatchTesting::MainSceneMatch> game;
    ChestManager* chests = nullptr;
    MainMenu::ChestsSubstate* tab = nullptr;
};

TEST_F(ChestsTabTest, OneViewPerSlotAndAChestAddedWhileOpenShowsAtOnce) {
    Open();
    EXPECT_EQ(tab->slotsParents.size(), 4u);
    ASSERT_EQ(tab->freeSlotsParents.size(), 2u);
    EXPECT_EQ(StateOf(*tab->freeSlotsParents[0].Get()), "ChestSlotChestReadyState");
    EXPECT_EQ(StateOf(*tab->freeSlotsParents[1].Get()), "ChestSlotFreeChestOpeningState");
    EXPECT_EQ(StateOf(Slot(0)), "ChestSlotEmptyState");

    chests->TryAddChest(Chest("Silver"), false);
    game->Frame();
    EXPECT_EQ(StateOf(Slot(0)), "ChestSlotChestPresentState");
    EXPECT_NE(Slot(0).ChestObject(), nullptr);
    EXPECT_EQ(Slot(0).buttonText.Get()->text, "START OPENING!");
}

// Both rows and their titles lie inside the menu's content, also with the content lowered under
// the top banner's space (the header moved down with it), so none hides under the header or bar.
TEST_F(ChestsTabTest, TheRowsAndTitlesFitTheContentUnderTheBannerSpace) {
    Open();
    game->Run(1.5); // the banner space is checked every half second
    const Engine::Rect content = Menu()->Content()->WorldBounds();
    const Engine::Rect full = Engine::GetRectTransform(Menu()->connector()->gameObject())->WorldBounds();
    ASSERT_LT(content.yMax(), full.yMax() - 110 - 20) << "the banner space lowered the content";
    auto inside = [&content](const Engine::GameObject* element) {
        const Engine::Rect box = Engine::GetRectTransform(element)->WorldBounds();
        return box.xMin() >= content.xMin() && box.xMax() <= content.xMax() && box.yMin() >= content.yMin() &&
               box.yMax() <= content.yMax();
    };
    Engine::GameObject* view = tab->connector()->gameObject();
    for (const char* title : {"SlotTitle", "FreeSlotTitle"}) {
        Engine::Transform* found = view->transform().Find(title);
        ASSERT_TRUE(found) << title;
        EXPECT_TRUE(inside(found->gameObject())) << title;
    }
    for (const auto* row : {&tab->slotsParents, &tab->freeSlotsParents}) {
        for (const auto& slot : *row) {
            EXPECT_TRUE(inside(slot.Get()->gameObject())) << slot.Get()->gameObject()->GetName();
        }
    }
}

// The shipped tables name only what the game knows, every chest has loot, and each arena's
// after-win table always gives a chest.
TEST_F(ChestsTabTest, TheShippedChestTablesNameOnlyWhatTheGameKnows) {
    Testing::LogCapture log;
    Open();
    auto* model = Manager::Get<Common::Managers::AbstractModelManager>();
    const auto* settings = model->FindModule<Common::Managers::ChestModule>();
    const auto shipped = game->registry->GetAssetsFromCategory<Chests::Chest>("Chests");
    ASSERT_TRUE(shipped.has_value());
    for (const auto& chest : *shipped) {
        const auto slots = settings->GetLootConfigsForChest(chest->AssetName());
        EXPECT_FALSE(slots.empty()) << chest->AssetName();
        for (const auto& slot : slots) {
            for (const auto& line : slot.itemsInChestSlotConfigs) {
                EXPECT_NE(line.rewardType, nullptr) << chest->AssetName();
                EXPECT_LE(line.min, line.max) << chest->AssetName();
            }
        }
    }
    for (int arena = 0; arena < 4; ++arena) {
        float sum = 0;
        for (const auto& entry : settings->GetChestsWithChances("after.win." + std::to_string(arena))) {
            EXPECT_NE(entry.chest, nullptr);
            sum += entry.chance;
        }
        EXPECT_GE(sum, 0.999f) << "arena " << arena;
    }
    for (const std::string& warning : log.Texts(Engine::LogLevel::Warning)) {
        EXPECT_EQ(warning.find("is not one the game knows"), std::string::npos) << warning;
    }
}

// A chest granted, started, sped up and opened once the server clock says it is ready; its loot
// reaches the balances through the claim screen, and every step is on disk when its frame ends.
TEST_F(ChestsTabTest, AChestOpensOnTheServerClockAndEveryStepIsOnDisk) {
    Testing::LocalGameServer server;
    Testing::TempFolder data;
    Engine::RuntimeConfig config = MatchTesting::MainSceneMatch::RoomServerConfig("rooms.invalid:7420");
    config.serverUrl = server.BaseUrl();
    config.persistentPreferences = true;
    config.device.persistentDataPath = data.path();
    Open(config);
    Common::Managers::LocalAdFill::SetSwitch(true);
    game->Run(3); // the server's time has arrived
    ASSERT_NEAR(TimeUtils::Now(), static_cast<double>(server.Time()), 60);
    auto onDisk = [&](const std::string& key) {
        const auto store =
            Engine::PreferenceStore::ReadOnlyCopy(data.path() / "preferences.sqlite", "a copy");
        return store->HasKey(key) ? (store->values().at(key).index() == 0 ? std::to_string(store->GetInt(key))
                                                                          : store->GetString(key))
                                  : std::string("(none)");
    };
    auto* coins = Manager::Get<Gameplay::TalloSoftCurrencyManager>();
    auto* stones = Manager::Get<Gameplay::HardCurrencyManager>();
    const int32_t coinsBefore = coins->GetCurrencyAmount();

    // A chest reward goes into the opening queue, whose claim screen grants the loot in the same
    // frame, all of it on disk when the frame ends.
    game->registry->GetAsset<Rewards::RewardType>("Chest.Silver")->Claim(1);
    game->Frame();
    ASSERT_TRUE(game->IsCurrent<States::ClaimRewardsState>());
    EXPECT_GT(coins->GetCurrencyAmount(), coinsBefore);
    EXPECT_EQ(onDisk("sc.value"), std::to_string(coins->GetCurrencyAmount()));
    EXPECT_EQ(onDisk("hc.value"), std::to_string(stones->GetCurrencyAmount()));
    game->machine->GetStateInstance<States::ClaimRewardsState>()->Claim();
    game->Frames(5);

    chests->TryAddChest(Chest("Silver"), false); // the after-win chest's way into a slot
    game->Frame();
    EXPECT_NE(onDisk(ChestManager::slotsKey).find("\"isOpening\" : false"), std::string::npos);
    Press(Slot(0));
    game->Frame();
    EXPECT_NE(onDisk(ChestManager::slotsKey).find("\"isOpening\" : true"), std::string::npos);
    auto slot = chests->NormalChestSlots().at(0);
    EXPECT_NEAR(slot->openingDate, TimeUtils::Now() + 8 * Hour, 1);
    // The speed-up: its offer, then a rewarded ad watched to its end (the local networks fill).
    Press(Slot(0));
    game->Frames(2);
    ASSERT_TRUE(game->IsCurrent<States::UniversalPopupState>());
    auto* popup = game->machine->GetStateInstance<States::UniversalPopupState>()->GetPopup();
    EXPECT_EQ(popup->GetObject("TitleText")->GetComponent<Engine::Text>()->text,
              "Watch an ad to speed up opening for 1 hours");
    popup->GetActionButton("ConfirmButton")->onClick.Invoke();
    game->Run(7);
    EXPECT_TRUE(slot->wasSpeeded);
    EXPECT_FALSE(game->IsCurrent<States::UniversalPopupState>());
    EXPECT_NE(onDisk(ChestManager::slotsKey).find("\"wasSpeeded\" : true"), std::string::npos);

    // Frames of a quarter of an hour: the server clock moves on with the device's real time.
    game->Frames(26, Hour / 4); // 6.5 h: not yet, 7 h are needed after the speed-up
    EXPECT_EQ(StateOf(Slot(0)), "ChestSlotChestOpeningState");
    game->Frames(3, Hour / 4);
    EXPECT_EQ(StateOf(Slot(0)), "ChestSlotChestReadyState");
    const int32_t coinsReady = coins->GetCurrencyAmount();
    Press(Slot(0));
    game->Frames(3);
    ASSERT_TRUE(game->IsCurrent<States::ClaimRewardsState>());
    EXPECT_GT(coins->GetCurrencyAmount(), coinsReady);
    EXPECT_EQ(onDisk("sc.value"), std::to_string(coins->GetCurrencyAmount()));
    EXPECT_EQ(onDisk("hc.value"), std::to_string(stones->GetCurrencyAmount()));
    EXPECT_EQ(onDisk(ChestManager::slotsKey).find("chestHash"), std::string::npos);
}

} // namespace
