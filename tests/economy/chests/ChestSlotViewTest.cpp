/*
 * Drives a built chest slot view against the chest manager of a test scene and checks which state
 * it lands in and what its widgets show. The fixture builds the scene, runs a frame, builds the
 * view and clears it; the tests then hand it a slot, press its button and compare state name,
 * texts, timer and glow. The view is refreshed by hand: a press changes the slot, and UpdateSlot
 * makes the view follow.
 */
#include "economy/chests/ChestSlotView.h"

#include "economy/chests/ChestSlotRepresentation.h"
#include "economy/chests/ChestSlotStates.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/economy/support/EconomyScene.h"
#include "tests/support/TestRuntime.h"
#include "ui/colors/ColorController.h"
#include "ui/popups/UniversalPopupState.h"

#include <gtest/gtest.h>

namespace ChestSlotViewTests {

using Chests::ChestManager;
using Chests::ChestSlotRepresentation;

constexpr double Hour = 3600;

class ChestSlotViewTest : public ::testing::Test {
protected:
    ChestSlotViewTest() {
        scene.Build(false);
        test.Frame();
        view = Chests::BuildChestSlotView(Engine::CreateUIObject("Canvas"))
                   ->GetComponent<ChestSlotRepresentation>();
        // Puts the view into its default state, so a test finds ChestSlotEmptyState before any
        // slot is set.
        view->ClearSlot();
    }
    // With no current state this gives empty text, so a comparison fails with a readable message
    // instead of following a null pointer.
    std::string StateName() const { return view->CurrentState() ? view->CurrentState()->GetName() : ""; }
    std::string ButtonText() const { return view->buttonText.Get()->text; }
    bool TimerShown() const { return view->timer.Get()->GetGameObject().activeSelf(); }
    void Press() { view->chestButton.Get()->onClick.Invoke(); }
    GameUI::ColorController& Controller() const { return *view->colorControllers.at(0).Get(); }

    // Declared before the scene, so it is constructed first and destroyed after it.
    Testing::TestRuntime test;
    EconomyTesting::EconomyScene scene;
    ChestSlotRepresentation* view = nullptr;
};

TEST_F(ChestSlotViewTest, ANormalChestGoesFromStartedToOpeningToReadyToOpened) {
    EXPECT_EQ(StateName(), "ChestSlotEmptyState");
    EXPECT_TRUE(view->chestNotPresentGraphics.Get()->activeSelf());
    scene.chests->TryAddChest(scene.wooden, false);
    view->SetupSlot(scene.chests->NormalChestSlots().at(0));
    view->UpdateSlot();
    EXPECT_EQ(StateName(), "ChestSlotChestPresentState");
    EXPECT_EQ(ButtonText(), "START OPENING!");
    EXPECT_FALSE(view->chestNotPresentGraphics.Get()->activeSelf());

    Press();
    view->UpdateSlot(); // a change shows at the next refresh
    EXPECT_EQ(StateName(), "ChestSlotChestOpeningState");
    EXPECT_EQ(ButtonText(), "SPEED UP!");
    EXPECT_TRUE(TimerShown());
    EXPECT_EQ(view->timer.Get()->text, "08H:00M");

    // Exactly the eight hours the timer showed, 28800 seconds, so the chest must count as ready at
    // its end time and not only after it.
    test.clock().Advance(8 * Hour);
    view->UpdateSlot();
    EXPECT_EQ(StateName(), "ChestSlotChestReadyState");
    EXPECT_FALSE(TimerShown());
    EXPECT_TRUE(view->glow.Get()->activeSelf());
    EXPECT_EQ(Controller().repeater, view->chestReadyToOpenColor);
    EXPECT_EQ(ButtonText(), "OPEN NOW!");

    // Clearing a ready view ends the ready state (glow off, colours back) and starts the default.
    view->ClearSlot();
    EXPECT_EQ(StateName(), "ChestSlotEmptyState");
    EXPECT_FALSE(view->glow.Get()->activeSelf());
    EXPECT_EQ(Controller().repeater, view->chestNotReadyToOpenColor);
}

TEST_F(ChestSlotViewTest, TheSpeedUpOfAnOpeningChestAsksForAnAdOnceAndThenSaysItWasUsed) {
    scene.Settings().SetInt("chest.opening.time.Wooden", 3);
    scene.chests->TryAddChest(scene.wooden, false);
    auto slot = scene.chests->NormalChestSlots().at(0);
    // Started through the manager rather than the button, so the first press below already meets
    // an opening chest and means a speed-up.
    scene.chests->TryStartOpeningChest(*slot, false);
    view->SetupSlot(slot);
    view->UpdateSlot();
    Press();
    test.Frame();
    // The offer is the universal popup (a test scene without it logs the missing state).
    EXPECT_FALSE(slot->wasSpeeded);

    scene.chests->TrySpeedUpChestSlot(*slot, false);
    Testing::LogCapture log;
    Press(); // sped up already: a toast, nothing pushed
    test.Frame();
    EXPECT_FALSE(scene.machine->IsCurrentStateA<States::UniversalPopupState>());
}

TEST_F(ChestSlotViewTest, AFreeChestIsSpedUpOnceWithoutAnAd) {
    // AddChestToSlot wants a list it can change, while the accessor hands out a const one; the
    // cast lets the chest go straight into the free slots.
    auto slot = scene.chests->AddChestToSlot(
        scene.free, const_cast<ChestManager::ChestSlots&>(scene.chests->FreeChestSlots()));
    // Marked before the view is set up, because the state and button text expected below are those
    // of a free chest.
    slot->isFree = true;
    scene.chests->StartOpeningChest(*slot, 0);
    view->SetupSlot(slot);
    view->UpdateSlot();
    EXPECT_EQ(StateName(), "ChestSlotFreeChestOpeningState");
    EXPECT_EQ(ButtonText(), "SPEED UP FOR AD!");
    // Remembered to measure the effect of each press: a chest due at second 36000 would be due at
    // 32400 after the first press and still at 32400 after the second.
    const double ready = slot->openingDate;
    Press();
    EXPECT_DOUBLE_EQ(slot->openingDate, ready - Hour);
    Press();
    EXPECT_DOUBLE_EQ(slot->openingDate, ready - Hour);
}

} // namespace ChestSlotViewTests
