/*
 * Drives the main menu through a state machine and canvas and checks its header, its tab bar and
 * the slides between tabs. SetUp registers the view prefabs, builds the managers, menu, tabs and
 * cover in one scene, pushes the menu and runs a frame, so each test starts with the weapons tab
 * open. The tests then switch tabs by a button's click or by PushState on the menu, and step time
 * by hand to catch a slide part way. Views expected to go away are held as Engine::Ref, which
 * tests false once its object is destroyed.
 */
#include "ui/menu/MenuState.h"

#include "core/managers/ManagersContainer.h"
#include "core/states/CanvasManager.h"
#include "core/states/StateMachineManager.h"
#include "core/states/UIConnector.h"
#include "economy/playerinfo/INicknameHolder.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "economy/playerinfo/PlayerStandingManager.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/core/support/BuildScene.h"
#include "tests/support/TestRuntime.h"
#include "ui/menu/MainMenuSubstate.h"
#include "ui/menu/MenuStateView.h"
#include "ui/menu/TabElementButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MenuTests {

// The view has no content of its own: the tests ask where it is and whether it still exists. One
// view type serves all four states, but the state types must differ, because states are pushed and
// queried by type.
class TabView : public Common::Managers::States::UI::UIConnector {};
class Arenas : public MainMenu::MainMenuSubstate<TabView> {};
class Weapons : public MainMenu::MainMenuSubstate<TabView> {};
class Chests : public MainMenu::MainMenuSubstate<TabView> {};
class Cover : public States::NimboUIState<TabView> {};

} // namespace MenuTests

namespace {

using namespace MenuTests;
using Common::Managers::Manager;
using Common::Managers::StateMachineManager;
using Engine::GameObject;

// The lower-case name matters: the header is expected to show "ANN", which proves that the
// nickname is capitalised on its way there.
class NicknameKeeper : public Manager, public INicknameHolder {
public:
    std::string PlayerNickname() const override { return "ann"; }
    void SetPlayerNickname(const std::string&) override {}
    std::string OpponentNickname() const override { return {}; }

protected:
    void Init() override {}
};

// The menu with three tabs (arenas, weapons, chests, in that order) that opens on the weapons
// tab, and a cover screen to push over it; 120 trophies; every slide lasts 0.5 s (speed 2).
class MenuStateTest : public ::testing::Test {
protected:
    // The order matters: the prefabs are registered and the trophy count is stored before the
    // scene that uses them is built, and the menu is pushed once its tabs exist.
    void SetUp() override {
        Engine::Resources::RegisterPrefab(MainMenu::MenuState::viewTemplate, MainMenu::BuildMenuStateView);
        Engine::Resources::RegisterPrefab(MainMenu::TabButtonTemplatePath, MainMenu::BuildTabButtonView);
        Engine::Resources::RegisterPrefab(MainMenu::LastTabButtonTemplatePath, MainMenu::BuildLastTabButtonView);
        Engine::Resources::RegisterPrefab(MainMenu::QuestTabTemplatePath, MainMenu::BuildQuestTabView);
        Engine::Resources::RegisterPrefab("Connectors/TestTab", [](GameObject* parent) {
            GameObject* root = Engine::CreateUIObject("TabView", parent);
            Engine::RectTransform* rect = Engine::GetRectTransform(root);
            // Anchors at (0, 0) and (1, 1) tie the view's size to its parent, so a tab follows the
            // size of the menu's content.
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            root->AddComponent<TabView>();
            return root;
        });
        Engine::PlayerPrefs::SetInt(PlayerStandingManager::TrophiesKey, 120);
        CoreTesting::BuildScene([this] {
            GameObject* root = GameObject::Create("Managers");
            root->AddComponent<Common::Managers::ManagersContainer>();
            auto* canvases = GameObject::Create("CanvasManager", root)->AddComponent<Common::Managers::CanvasManager>();
            canvases->mainCanvas = Common::Managers::CanvasManager::CreateDefaultCanvas();
            standing = GameObject::Create("PlayerStandingManager", root)->AddComponent<PlayerStandingManager>();
            players = GameObject::Create("PlayerInfoManager", root)->AddComponent<PlayerInfoManager>();
            GameObject::Create("NicknameKeeper", root)->AddComponent<NicknameKeeper>();
            machine = GameObject::Create("StateMachineManager", root)->AddComponent<StateMachineManager>();
            // The menu and the cover sit below the state machine and the tabs below the menu, so
            // the machine switches screens while the menu switches tabs.
            menu = GameObject::Create("MenuState", machine->gameObject())->AddComponent<MainMenu::MenuState>();
            // Weapons is the middle tab, so the tests have a neighbour on either side to slide to,
            // and opening on it cannot be confused with simply opening the first tab.
            menu->StateToStart = &Engine::Type::Of<Weapons>();
            // The order of these three calls gives the indexes used throughout: 0 arenas, 1
            // weapons, 2 chests.
            arenas = AddTab<Arenas>("Arenas");
            weapons = AddTab<Weapons>("Weapons");
            chests = AddTab<Chests>("Chests");
            cover = GameObject::Create("Cover", machine->gameObject())->AddComponent<Cover>();
            cover->uiTemplateResource = "Connectors/TestTab";
        });
        machine->PushState<MainMenu::MenuState>();
        test.Frame();
    }
    // The name becomes the label on the tab's button. The tab is created below the menu, so `menu`
    // must be set before this is called.
    template <class T> T* AddTab(const std::string& name) {
        T* tab = GameObject::Create(name, menu->gameObject())->AddComponent<T>();
        tab->uiTemplateResource = "Connectors/TestTab";
        tab->_Name = name;
        return tab;
    }
    // The index goes straight to Buttons, so it must lie between 0 and 2.
    MainMenu::TabElementButton* Button(int index) const { return menu->connector()->Buttons[index].Get(); }
    // An open tab rests at 0; a view about to slide in starts one Width() to the left or right of
    // that.
    static float X(const Engine::Ref<Engine::RectTransform>& view) { return view->anchoredPosition().x; }
    float Width() const { return menu->Content()->rect().width; }
    // Runs 10 x 0.1 s = 1 s, twice the length of a slide, so a slide under way is over afterwards
    // however little of it was done.
    void Slide() { test.Frames(10, 0.1); }

    // Declared first, so it is constructed before the other members and destroyed after them.
    Testing::TestRuntime test;
    Testing::LogCapture log;
    PlayerStandingManager* standing = nullptr;
    PlayerInfoManager* players = nullptr;
    StateMachineManager* machine = nullptr;
    MainMenu::MenuState* menu = nullptr;
    Arenas* arenas = nullptr;
    Weapons* weapons = nullptr;
    Chests* chests = nullptr;
    Cover* cover = nullptr;
};

TEST_F(MenuStateTest, TheMenuShowsTheHeaderAndABarOfItsTabsOpenOnTheStartingTab) {
    EXPECT_EQ(menu->connector()->NicknameText.Get()->text, "ANN");
    EXPECT_EQ(menu->connector()->TrophiesCountText.Get()->text, "120");
    // An assertion that stops the test, because the Button() calls below index into this list.
    ASSERT_EQ(menu->connector()->Buttons.size(), 3u);
    // The quest element first, then one button a tab.
    EXPECT_EQ(menu->connector()->ButtonsParent.Get()->gameObject()->childCount(), 4);
    EXPECT_EQ(Button(0)->_TabText.Get()->text, "Arenas");
    EXPECT_TRUE(menu->IsCurrentSubStateA<Weapons>());
    EXPECT_FALSE(menu->IsCurrentSubStateA<Arenas>());
    // The open tab's button is disabled while the others can be pressed.
    EXPECT_FALSE(Button(1)->TabButton()->interactable());
    EXPECT_TRUE(Button(0)->TabButton()->interactable());
    ASSERT_TRUE(weapons->connector());
    EXPECT_EQ(weapons->ConnectorTransform()->parent(), menu->Content());
    // The starting tab is put in place directly; a slide is for switching from one tab to another.
    EXPECT_FALSE(menu->IsAnimating());
}

TEST_F(MenuStateTest, ATabToTheRightSlidesInFromTheRightAndTheOldViewIsDestroyedAfterTheSlide) {
    ASSERT_FLOAT_EQ(Width(), 1280);
    // Kept as a Ref and not a raw pointer, so that the end of the slide can be seen as the
    // reference turning false.
    Engine::Ref<Engine::RectTransform> old = weapons->ConnectorTransform();
    Button(2)->TabButton()->onClick.Invoke();
    EXPECT_TRUE(menu->IsCurrentSubStateA<Chests>());
    EXPECT_FALSE(Button(2)->TabButton()->interactable());
    Engine::Ref<Engine::RectTransform> opened = chests->ConnectorTransform();
    // No frame has passed since the click, so this is the start position: the new view waits a
    // full width, 1280 units, to the right.
    EXPECT_FLOAT_EQ(X(opened), Width());
    // 0.125 s at speed 2 is a quarter of the slide: the old view has moved from 0 to -320 and the
    // new one from 1280 to 960.
    test.Frame(0.125);
    EXPECT_NEAR(X(old), -Width() * 0.25f, 1e-3);
    EXPECT_NEAR(X(opened), Width() * 0.75f, 1e-3);
    Slide();
    EXPECT_FLOAT_EQ(X(opened), 0);
    EXPECT_FALSE(menu->IsAnimating());
    EXPECT_FALSE(old);

    // Index 0 lies left of the open index 2, so the direction turns round: the new view starts at
    // -1280 and the chests view leaves to the right, reaching 320 after a quarter.
    menu->PushState(0, true);
    Engine::Ref<Engine::RectTransform> left = arenas->ConnectorTransform();
    EXPECT_FLOAT_EQ(X(left), -Width());
    test.Frame(0.125);
    EXPECT_NEAR(X(opened), Width() * 0.25f, 1e-3);
}

TEST_F(MenuStateTest, ASecondSwitchWithinASlideDestroysTheFirstOldView) {
    Engine::Ref<Engine::RectTransform> first = weapons->ConnectorTransform();
    menu->PushState(2, true);
    // The first slide is one fifth done when the second switch comes.
    test.Frame(0.1);
    Engine::Ref<Engine::RectTransform> second = chests->ConnectorTransform();
    menu->PushState(0, true);
    test.Frame(0.1);
    // Only 0.2 s have passed since the first switch, too little for its slide to end, so it is the
    // second switch that destroyed this view. The chests view is now the outgoing one and lives
    // until its own slide is over.
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    Slide();
    EXPECT_FALSE(second);
}

TEST_F(MenuStateTest, OpeningTheOpenTabByTypeDoesNothingAndABadIndexIsRefused) {
    Engine::Ref<Engine::RectTransform> open = weapons->ConnectorTransform();
    menu->PushState<Weapons>(true);
    EXPECT_FALSE(menu->IsAnimating());
    // The same view object is still in use: it was not destroyed and built again.
    EXPECT_EQ(weapons->ConnectorTransform(), open.Get());
    menu->PushState<Arenas>(true);
    EXPECT_TRUE(menu->IsCurrentSubStateA<Arenas>());

    // The tabs have the indexes 0 to 2, so 7 logs an error and leaves the open tab as it was.
    menu->PushState(7, true);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "IO IO There is no substate at index 7"));
    EXPECT_TRUE(menu->IsCurrentSubStateA<Arenas>());
}

// A trophy change while another screen covers the menu shows on the header, and coming back with
// the same tabs keeps the bar and the open tab.
TEST_F(MenuStateTest, ComingBackKeepsTheBarAndTheTabAndTheHeaderFollowsTheTrophies) {
    // A rebuilt bar would destroy this object, so the reference still being true after the return
    // shows that the bar was kept.
    Engine::Ref<Engine::GameObject> firstButton = Button(0)->gameObject();
    machine->PushState<Cover>();
    test.Frame();
    // The covered menu is switched off, not destroyed, which is why its connector can still be
    // read and updated below.
    EXPECT_FALSE(menu->instantiatedTemplate()->activeSelf());
    standing->SetStanding({.Trophies = 151, .GlobalTier = 2});
    EXPECT_EQ(menu->connector()->TrophiesCountText.Get()->text, "151");
    machine->PopState();
    test.Frame();
    EXPECT_TRUE(menu->instantiatedTemplate()->activeSelf());
    EXPECT_TRUE(firstButton);
    EXPECT_EQ(Button(0)->gameObject(), firstButton.Get());
    EXPECT_TRUE(menu->IsCurrentSubStateA<Weapons>());
    // activeInHierarchy also takes the parents into account, so this fails if the menu's view or
    // its content stayed off.
    EXPECT_TRUE(weapons->connector()->gameObject()->activeInHierarchy());
}

// The bar's buttons fill it from its left edge (the quest element takes no room), and only the
// selected button shows its label: a narrowed one shows its picture alone, before and after a
// switch.
TEST_F(MenuStateTest, TheButtonsFillTheBarAndOnlyTheSelectedOneShowsItsLabel) {
    const auto width = [](Engine::Component* part) { return Engine::GetRectTransform(part->gameObject())->rect().width; };
    const auto expectOnlyLabelOf = [&](int selected) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("button " + std::to_string(i));
            EXPECT_GT(width(Button(i)->SubstateImage.Get()), 0);
            // The label has a width above 0 exactly when its button is the selected one, so both
            // directions are checked at once.
            EXPECT_EQ(width(Button(i)->_TabText.Get()) > 0, i == selected);
        }
    };
    test.Frame();
    Engine::RectTransform* bar = menu->connector()->ButtonsParent.Get();
    // The quest element is the bar's first child, ahead of the tab buttons.
    Engine::RectTransform* quest = Engine::GetRectTransform(bar->gameObject()->GetChild(0));
    EXPECT_FLOAT_EQ(quest->rect().width, 0);
    EXPECT_FLOAT_EQ(Engine::GetRectTransform(Button(0)->gameObject())->WorldBounds().x, bar->WorldBounds().x);
    Engine::RectTransform* last = Engine::GetRectTransform(Button(2)->gameObject());
    EXPECT_NEAR(last->WorldBounds().xMax(), bar->WorldBounds().xMax(), 0.5f);
    expectOnlyLabelOf(1);
    Button(2)->TabButton()->onClick.Invoke();
    Slide();
    expectOnlyLabelOf(2);
    EXPECT_NEAR(last->WorldBounds().xMax(), bar->WorldBounds().xMax(), 0.5f);
}

// No part of the header overlaps another, and the nickname and trophy count keep to their frames
// at any length: one line high at their largest size, too low for two at their smallest, so a
// long text shrinks and then ends with an ellipsis instead of wrapping or running on.
TEST_F(MenuStateTest, ThePartsOfTheHeaderKeepClearOfEachOtherAtAnyNicknameLength) {
    // A hard case for the layout: 32 wide letters and a six-digit count.
    menu->connector()->SetupTopBar(std::string(32, 'W'), 123456);
    Engine::Transform* header = menu->connector()->gameObject()->transform().Find("Header");
    ASSERT_TRUE(header);
    // Listed from left to right. The loop below compares each part with the next one, so a part
    // added out of order would fail without any overlap.
    const std::vector<std::string> parts = {"EditNicknameButton/Pencil", "EditNicknameButton/NicknameText",
                                            "Balances/SoftCurrency", "Balances/HardCurrency", "TrophyIcon",
                                            "TrophiesCountText", "PrivacyPolicyButton"};
    std::vector<Engine::Rect> bounds;
    for (const std::string& part : parts) {
        Engine::Transform* found = header->Find(part);
        ASSERT_TRUE(found) << part;
        // The parts have different parents, so their local positions cannot be compared; world
        // bounds put them in one space.
        bounds.push_back(Engine::GetRectTransform(&found->GetGameObject())->WorldBounds());
    }
    // Comparing neighbours is enough: if each part ends before the next begins, parts further
    // apart are clear of each other too.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        EXPECT_LT(bounds[i].xMax(), bounds[i + 1].x) << parts[i] << " reaches " << parts[i + 1];
    }
    for (Engine::Text* text : {menu->connector()->NicknameText.Get(), menu->connector()->TrophiesCountText.Get()}) {
        SCOPED_TRACE(text->text);
        const float height = Engine::GetRectTransform(text->gameObject())->rect().height;
        EXPECT_EQ(text->horizontalOverflow, Engine::HorizontalWrapMode::Wrap);
        EXPECT_EQ(text->verticalOverflow, Engine::VerticalWrapMode::Truncate);
        EXPECT_TRUE(text->resizeTextForBestFit);
        // The frame must hold one line at the largest size but not two at the smallest. With a
        // smallest size of 10 and a line spacing of 1, for example, the height would have to stay
        // below 20.
        EXPECT_GE(height, static_cast<float>(text->resizeTextMaxSize));
        EXPECT_LT(height, static_cast<float>(text->resizeTextMinSize) * (1 + text->lineSpacing));
    }
}

} // namespace
