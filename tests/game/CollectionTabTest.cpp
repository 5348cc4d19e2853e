/*
 * Runs the collection tab inside a real main scene and reads back what its widgets show. Each test
 * gets a fresh scene, puts gems into the collection, opens the tab and lets frames pass before it
 * looks at texts, pictures or buttons. The fixture's helpers look up the menu, the tab and its
 * view again at each call, so they follow rows that were rebuilt in between. Changes go in through
 * the managers and the menu, and results are read from the drawn objects.
 */
#include "core/connection/TimeUtils.h"
#include "economy/collection/CollectionManager.h"
#include "economy/collection/CollectionRecipeRepresentation.h"
#include "economy/collection/CollectionRecipesManager.h"
#include "economy/rewards/ClaimRewardsState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"
#include "tests/game/MatchTesting.h"
#include "tests/game/MenuRun.h"
#include "ui/colors/ColorController.h"
#include "ui/menu/CollectionSubstate.h"
#include "ui/widgets/ImageWithTextDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The collection tab of the game's main menu on the game's crystal colours (rows) and gem kinds
// (columns) and its recipes, one of which, "Blade polish" (4 red chips and 2 green chips for
// common shards), is always drawn.
namespace CollectionTabTests {

using MainMenu::CollectionSubstate;
using MatchTesting::Manager;

class CollectionTabTest : public ::testing::Test {
protected:
    // The scene is built first, and the managers are looked up once it has started. Both pointers
    // are borrowed and are of use only while the game lives.
    CollectionTabTest() {
        game = std::make_unique<MatchTesting::MainSceneMatch>();
        collection = Manager::Get<CollectionManager>();
        recipes = Manager::Get<CollectionRecipesManager>();
    }
    MainMenu::MenuState* Menu() const { return game->machine->GetStateInstance<MainMenu::MenuState>(); }
    CollectionSubstate* Tab() const { return game->machine->GetStateInstance<CollectionSubstate>(); }
    MainMenu::CollectionSubstateConnector* View() const { return Tab()->connector(); }
    // The two frames give the tab time to draw its grid and recipe list, so Cell and Row are meant
    // to be called after this.
    void Open() {
        Menu()->PushState<CollectionSubstate>(true);
        game->Frames(2);
    }
    // Adds one gem per call, so a count of 4 makes four additions. Both names must be those of
    // assets in the game's registry.
    void Add(const std::string& crystal, const std::string& gem, int count) const {
        for (int i = 0; i < count; ++i) {
            collection->GetCollection().Add(game->registry->GetAsset<Crystals::CrystalType>(crystal),
                                            game->registry->GetAsset<Crystals::GemType>(gem));
        }
    }
    // The number shown in cell (row, column) of the grid.
    std::string Cell(int row, int column) const {
        // The position among the children is the position in the grid, so both indices must lie
        // inside it. In the layout the tab starts with, (2, 2) is the third colour and the third
        // gem kind.
        Engine::GameObject* line = View()->collectionRowsParent.Get()->GetChild(row);
        return line->GetChild(column)->GetComponent<Common::GameUI::ImageWithTextDisplay>()->text.Get()->text;
    }
    bool Marked() const { return MenuRun::TabMarked(*Menu(), Tab()); }
    // A row is found by its index: child i of the list is taken to draw active recipe i. This
    // holds only if the list was drawn after the active recipes last changed. Null means that no
    // active recipe has the name.
    CollectionRecipeRepresentation* Row(const std::string& name) const {
        Engine::GameObject* list = View()->recipesParent.Get();
        const auto& active = recipes->ActiveRecipes();
        for (size_t i = 0; i < active.size(); ++i) {
            if (active[i]->Name == name) {
                return list->GetChild(static_cast<int>(i))->GetComponent<CollectionRecipeRepresentation>();
            }
        }
        return nullptr;
    }

    std::unique_ptr<MatchTesting::MainSceneMatch> game;
    CollectionManager* collection = nullptr;
    CollectionRecipesManager* recipes = nullptr;
};

TEST_F(CollectionTabTest, TheGridShowsTheCountOfEveryPairWhicheverWayItIsLaidOut) {
    Add("Red", "Chip", 4);
    Add("Blue", "Jewel", 1);
    Open();
    ASSERT_EQ(View()->collectionRowsParent.Get()->childCount(), 5) << "a row per crystal colour";
    EXPECT_EQ(View()->collectionRowsParent.Get()->GetChild(0)->childCount(), 3) << "a cell per gem kind";
    // Red and Chip come first, Blue and Jewel third, so the gems added land in (0, 0) and (2, 2).
    // A pair without gems shows "0", not an empty cell.
    EXPECT_EQ(Cell(0, 0), "4");
    EXPECT_EQ(Cell(2, 2), "1");
    EXPECT_EQ(Cell(1, 1), "0");
    const auto* picture = View()->collectionRowsParent.Get()->GetChild(0)->GetChild(0)
                              ->GetComponent<Common::GameUI::ImageWithTextDisplay>()->image.Get();
    EXPECT_NE(picture->sprite, nullptr);

    // Gem kinds as rows and crystal colours as columns give the same counts.
    Menu()->PushState(0, true);
    // The swap happens after the menu has been sent to another tab, and opening this one again
    // draws the grid in the new arrangement.
    std::swap(Tab()->rows, Tab()->columns);
    game->Frames(2);
    Open();
    ASSERT_EQ(View()->collectionRowsParent.Get()->childCount(), 3);
    // Both filled cells lie on the diagonal, so the same indices hold with rows and columns
    // exchanged.
    EXPECT_EQ(Cell(0, 0), "4");
    EXPECT_EQ(Cell(2, 2), "1");
}

TEST_F(CollectionTabTest, ARecipeRowShowsWhatIsMissingAndAMetOneIsClaimedFromItsButton) {
    // Four red chips meet the first ingredient exactly, and the lack of green ones leaves the
    // second unmet.
    Add("Red", "Chip", 4);
    Open();
    ASSERT_EQ(View()->recipesParent.Get()->childCount(), static_cast<int>(recipes->ActiveRecipes().size()));
    CollectionRecipeRepresentation* blade = Row("Blade polish");
    ASSERT_NE(blade, nullptr);
    // Red chips, "+", green chips, "=", the reward.
    Engine::GameObject* parts = blade->ingredientsParent.Get();
    ASSERT_EQ(parts->childCount(), 5);
    auto icon = [&](int index) { return parts->GetChild(index)->GetComponent<Common::GameUI::ImageWithTextDisplay>(); };
    // The numbers are the amounts the recipe asks for, not those owned: green reads 2 while the
    // collection has none.
    EXPECT_EQ(icon(0)->text.Get()->text, "4");
    EXPECT_EQ(icon(2)->text.Get()->text, "2");
    EXPECT_EQ(icon(4)->text.Get()->text, "3");
    EXPECT_EQ(parts->GetChild(3)->GetComponentInChildren<Engine::Text>()->text, "=");
    // Gives the name of the colour repeater on the icon's picture, or an empty string if there is
    // no controller or no repeater. An ingredient that is met is therefore recognised by the empty
    // string.
    auto tint = [](const Common::GameUI::ImageWithTextDisplay* shown) {
        const auto* color = shown->image.Get()->GetComponent<GameUI::ColorController>();
        return color && color->repeater ? color->repeater->GetName() : std::string();
    };
    EXPECT_EQ(tint(icon(0)), "") << "met";
    EXPECT_EQ(tint(icon(2)), "collection.missing");
    EXPECT_FALSE(blade->Button()->interactable());

    // One green chip more than needed, so that the claim leaves 3 - 2 = 1 green and 4 - 4 = 0 red
    // in the grid.
    Add("Green", "Chip", 3);
    recipes->ForceRefreshRecipes(); // drawn again: the rows are built again
    game->Frame();
    // The earlier pointer belongs to a row from before the refresh, so the row is looked up again.
    blade = Row("Blade polish");
    ASSERT_NE(blade, nullptr);
    ASSERT_TRUE(blade->Button()->interactable());
    blade->Button()->onClick.Invoke();
    game->Frame();
    EXPECT_TRUE(game->IsCurrent<States::ClaimRewardsState>());
    // Row searches the active recipes, so null shows that the claimed one has left them; the next
    // check shows that the drawn list shrank with them.
    EXPECT_EQ(Row("Blade polish"), nullptr) << "gone until the next refresh";
    EXPECT_EQ(View()->recipesParent.Get()->childCount(), static_cast<int>(recipes->ActiveRecipes().size()));
    EXPECT_EQ(Cell(0, 0), "0") << "the grid shows what is left";
    EXPECT_EQ(Cell(1, 0), "1");
}

TEST_F(CollectionTabTest, TheMarkOfNewRecipesClearsWhenTheTabOpensAndTheCountdownTicksEveryHalfSecond) {
    game->Frame();
    EXPECT_TRUE(Marked()) << "the first draw";
    Open();
    EXPECT_FALSE(Marked());
    const std::string first = View()->recipesTimer.Get()->text;
    EXPECT_EQ(first, "New recipes in " + TimeUtils::GetTimeString(recipes->GetTimeToRecipesRefresh()));
    // Only changes are recorded, so three entries mean the text changed twice. The loop's 200
    // frames of one second cross at least three minute boundaries.
    std::vector<std::string> shown{first};
    for (int i = 0; i < 200; ++i) {
        game->Frame(1);
        if (View()->recipesTimer.Get()->text != shown.back()) {
            shown.push_back(View()->recipesTimer.Get()->text);
        }
    }
    EXPECT_GE(shown.size(), 3u) << "the minutes went down over 200 s";
    // Only the recipes service turns it on again: a refresh while the tab is open.
    recipes->ForceRefreshRecipes();
    // The tab is still open here, so the mark is cleared by the act of opening and not by the tab
    // being in view.
    game->Frame();
    EXPECT_TRUE(Marked());
}

} // namespace CollectionTabTests
