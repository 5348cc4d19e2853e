/*
 * Checks a picture-with-label row and a panel of bookmarks with matching highlights. The row test
 * loads a colour manager first, so that a named colour can be resolved, then sets content and
 * colours directly. The panel tests build entries from names, rebuild the panel, let a frame pass
 * and read the resulting children and marks as short strings. Choices arrive either through a
 * simulated touch or a direct call, and each entry's callback records its name in the fixture.
 */
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/UIBoxes.h"
#include "tests/ui/widgets/WidgetsScene.h"
#include "ui/colors/ColorController.h"
#include "ui/colors/ColorManager.h"
#include "ui/widgets/BookmarksPanelController.h"
#include "ui/widgets/ImageWithTextDisplay.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Common::GameUI::BookmarksPanelController;
using Common::GameUI::ImageWithTextDisplay;

TEST(ImageWithTextDisplayTest, AnEmptyTextHidesTheLabelAndNamedColoursReachBothParts) {
    Testing::TestRuntime test;
    auto gold = std::make_shared<GameUI::ColorRepeater>("gold");
    // The manager has to know the colour behind "gold" before the row asks for it; the same
    // repeater pointer serves as the key here and in the calls below.
    CoreTesting::LoadManagers([&](Engine::GameObject* root) {
        CoreTesting::AddManager<GameUI::ColorManager>(root)->colorsRepeaters = {{gold, {1, 0.8f, 0, 1}}};
    });
    Engine::GameObject* row = Engine::CreateUIObject("Row");
    auto* display = row->AddComponent<ImageWithTextDisplay>();
    display->image = Engine::CreateUIObject("Image", row)->AddComponent<Engine::Image>();
    display->text = Engine::CreateUIObject("Text", row)->AddComponent<Engine::Text>();
    auto sprite = std::make_shared<Engine::Sprite>("gem", nullptr);

    display->SetUp(sprite, "+25");
    EXPECT_EQ(display->Image()->sprite, sprite);
    EXPECT_EQ(display->text->text, "+25");
    EXPECT_TRUE(display->text->gameObject()->activeSelf());
    display->SetUp(nullptr, "");
    EXPECT_FALSE(display->text->gameObject()->activeSelf());
    EXPECT_EQ(display->Image()->sprite, nullptr);

    // The label's object is still switched off by the empty text above, yet its colour is set at
    // once, without a frame. The text gets it through a ColorController that remembers the
    // repeater.
    display->SetUpImageColor(gold);
    display->SetUpTextColor(gold);
    EXPECT_EQ(display->Image()->color, Engine::Color(1, 0.8f, 0, 1));
    EXPECT_EQ(display->text->color, Engine::Color(1, 0.8f, 0, 1));
    EXPECT_EQ(display->text->GetComponent<GameUI::ColorController>()->repeater, gold);
}

// A bookmark: a button with a translated label; a highlight: a root with one inner mark.
Engine::GameObject* BuildBookmark(Engine::GameObject* parent) {
    Engine::GameObject* root = Testing::ImageBox("Bookmark", parent, 0, 0, 100, 50);
    root->AddComponent<Engine::Button>();
    Engine::GameObject* label = Engine::CreateUIObject("Label", root);
    // The label lies over the button's image, so it is kept out of raycasts and a tap lands on the
    // button itself.
    label->AddComponent<Engine::Text>()->raycastTarget = false;
    label->AddComponent<Common::Managers::TranslateText>();
    return root;
}
// The mark must be the root's first child, because MarksOn reads child 0 of each highlight.
Engine::GameObject* BuildHighlight(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::CreateUIObject("Highlight", parent);
    Engine::CreateUIObject("Mark", root)->AddComponent<Engine::Text>();
    return root;
}

// Sets up a panel whose buttons and highlights live under separate parents, so each group can be
// counted and read on its own.
class BookmarksPanelControllerTest : public WidgetsTesting::WidgetsTest {
protected:
    // The parents and all three templates are assigned before the first Rebuild, which creates its
    // objects from them.
    BookmarksPanelControllerTest() {
        buttons = Engine::CreateUIObject("Buttons", canvas);
        highlights = Engine::CreateUIObject("Highlights", canvas);
        panel = canvas->AddComponent<BookmarksPanelController>();
        panel->inactiveBookmarksParent = &buttons->transform();
        panel->activeBookmarksParent = &highlights->transform();
        panel->inactiveBookmarkTemplate = std::make_shared<Engine::Prefab>("Bookmark", BuildBookmark);
        panel->activeBookmarkTemplate = std::make_shared<Engine::Prefab>("Highlight", BuildHighlight);
        panel->separatorTemplate =
            std::make_shared<Engine::Prefab>("Separator", [](Engine::GameObject* parent) {
                return Engine::CreateUIObject("Separator", parent);
            });
    }
    // Turns "shop" into the key "tab.shop", the text "shop" and a callback that appends "shop" to
    // `chosen`. The callback copies the name, since the loop's reference is gone by the time a
    // bookmark is chosen, and it points back to the fixture, so it must not outlive the test.
    std::vector<BookmarksPanelController::BookmarkConfig> Entries(std::vector<std::string> names) {
        std::vector<BookmarksPanelController::BookmarkConfig> entries;
        for (const std::string& name : names) {
            entries.push_back({"tab." + name, name, [this, name] { chosen.push_back(name); }});
        }
        return entries;
    }
    // Lists direct children in sibling order with a space after each name, so expected strings end
    // in a space.
    std::string Children(Engine::GameObject* parent) const {
        std::string names;
        for (int i = 0; i < parent->childCount(); ++i) {
            names += parent->GetChild(i)->GetName() + " ";
        }
        return names;
    }
    // Gives one digit per highlight in order, 1 when its inner mark is on; "010" means only the
    // second is marked.
    std::string MarksOn() const {
        std::string on;
        for (int i = 0; i < highlights->childCount(); ++i) {
            on += highlights->GetChild(i)->GetChild(0)->activeSelf() ? "1" : "0";
        }
        return on;
    }

    Engine::GameObject* buttons = nullptr;
    Engine::GameObject* highlights = nullptr;
    BookmarksPanelController* panel = nullptr;
    std::vector<std::string> chosen;
};

TEST_F(BookmarksPanelControllerTest, ARebuildReplacesTheLastOneAndOneEntryMakesNothing) {
    panel->Rebuild(Entries({"only"}));
    test.Frame();
    EXPECT_EQ(buttons->childCount() + highlights->childCount(), 0);

    // The second rebuild is smaller than the first, so any leftover of the four old entries would
    // lengthen the lists below.
    panel->Rebuild(Entries({"a", "b", "c", "d"}));
    test.Frame();
    panel->Rebuild(Entries({"shop", "chests", "gems"}));
    test.Frame();
    // Separators stand only between bookmarks: three entries give 3 + 2 = 5 children, and entry i
    // sits at child 2 * i. That is why child 2 is "chests" below. No mark is on until something is
    // chosen.
    EXPECT_EQ(Children(buttons), "Bookmark Separator Bookmark Separator Bookmark ");
    EXPECT_EQ(Children(highlights), "Highlight Highlight Highlight ");
    EXPECT_EQ(MarksOn(), "000");
    EXPECT_TRUE(highlights->GetChild(0)->activeSelf()); // the root stays on
    auto* label = buttons->GetChild(2)->GetComponentInChildren<Common::Managers::TranslateText>();
    EXPECT_EQ(label->translationKey, "tab.chests");
    EXPECT_EQ(buttons->GetChild(2)->GetComponentInChildren<Engine::Text>()->text, "chests");
}

TEST_F(BookmarksPanelControllerTest, ATapOnABookmarkShowsItsHighlightAlone) {
    panel->Rebuild(Entries({"shop", "chests", "gems"}));
    test.Frame();
    Engine::GameObject* second = buttons->GetChild(2);
    // Every bookmark is built at the same place with a width of 100, so they overlap. Moving the
    // second by 200 clears the others, and the touch point is taken from its bounds only after the
    // move.
    Engine::GetRectTransform(second)->SetAnchoredPosition({200, 0});
    const Engine::Vector2 at = Engine::GetRectTransform(second)->WorldBounds().center();
    Engine::InputSystem& input = Engine::InputSystem::Get();
    // Press and release fall in separate frames so that the input module sees both halves of the
    // tap.
    const int finger = input.BeginTouch(at);
    test.Frame();
    input.EndTouch(finger, at);
    test.Frame();
    EXPECT_EQ(MarksOn(), "010");
    // The index counts entries, not children, so 2 is "gems". The call moves the mark without
    // waiting for a frame and runs the entry's callback, just as the tap did.
    panel->Choose(2);
    EXPECT_EQ(MarksOn(), "001");
    EXPECT_EQ(chosen, (std::vector<std::string>{"chests", "gems"}));
}

} // namespace
