/*
 * Builds the object tree of a chest slot in code and wires its parts into a
 * ChestSlotRepresentation, ready for SetupSlot and UpdateSlot. What a chest needs hangs under one
 * child and the empty notice under another, so the empty state can swap the two as wholes. The
 * tree starts in the look of a slot that holds a chest, with glow and timer off, and no state is
 * current yet.
 */
#include "economy/chests/ChestSlotView.h"

#include "core/states/ViewLayout.h"
#include "economy/chests/ChestSlotRepresentation.h"
#include "economy/chests/ChestSlotStates.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"
#include "ui/colors/ColorController.h"
#include "ui/colors/ColorRepeater.h"

namespace Chests {

namespace {

using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;

std::shared_ptr<GameUI::ColorRepeater> Named(const std::string& name, const Color& color) {
    auto repeater = std::make_shared<GameUI::ColorRepeater>(name);
    repeater->Init(color);
    return repeater;
}

} // namespace

GameObject* BuildChestSlotView(GameObject* parent) {
    GameObject* root = ViewLayout::Centered("ChestSlot", parent, {240, 300});
    ViewLayout::AddImage(root, Color(0.12f, 0.14f, 0.25f, 1))->raycastTarget = false;
    auto* view = root->AddComponent<ChestSlotRepresentation>();

    GameObject* present = ViewLayout::Stretched("ChestPresent", root);
    view->chestPresentGraphics = present;
    GameObject* glow = ViewLayout::Centered("Glow", present, {240, 220}, {0, 50});
    auto* glowPicture = ViewLayout::AddImage(glow, Color::white());
    glowPicture->sprite = Engine::Resources::Load<Engine::Sprite>("UI/Icons/Glow");
    glowPicture->raycastTarget = false;
    // Off from the start because hiding it is the job of the ready state's End, which does not run
    // before that state has been current.
    glow->SetActive(false);
    view->glow = glow;
    view->chestParent = ViewLayout::Centered("ChestModel", present, {180, 140}, {0, 50});
    Engine::Text* timer = ViewLayout::AddLabel(ViewLayout::Centered("Timer", present, {230, 50}, {0, -50}),
                                               "", 34, Color(1, 0.9f, 0.55f, 1), TextAnchor::MiddleCenter);
    timer->fontStyle = Engine::FontStyle::Bold;
    timer->GetGameObject().SetActive(false);
    view->timer = timer;
    GameObject* action = ViewLayout::Centered("ChestButton", present, {216, 72}, {0, -106});
    // The same colour as chestNotReadyToOpenColor below, whose repeater is assigned without an
    // UpdateColor call; change both together.
    auto* actionImage = ViewLayout::AddImage(action, Color(0.30f, 0.45f, 0.90f, 1));
    view->colorControllers.push_back(GameUI::ColorController::Add(action, "chest.notready"));
    auto* button = action->AddComponent<Engine::Button>();
    button->targetGraphic = actionImage;
    view->chestButton = button;
    Engine::Text* label = ViewLayout::AddLabel(ViewLayout::Stretched("Label", action), "", 26, Color::white(),
                                               TextAnchor::MiddleCenter);
    label->fontStyle = Engine::FontStyle::Bold;
    // Lets a longer translation shrink from size 26 down to 16 to fit the button.
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 16;
    label->resizeTextMaxSize = 26;
    view->buttonText = label;

    GameObject* empty = ViewLayout::Stretched("ChestNotPresent", root);
    GameObject* emptyLabel = ViewLayout::Centered("Label", empty, {220, 120});
    ViewLayout::AddLabel(emptyLabel, "Empty slot", 30, Color(1, 1, 1, 0.45f), TextAnchor::MiddleCenter);
    Common::Managers::TranslateText::Add(emptyLabel, "chest.slot.empty", "Empty slot");
    // Matches what ChestSlotEmptyState::EndChestState leaves, so a view whose first state is
    // another one needs no switch. If the slot is empty, that state's start turns this on.
    empty->SetActive(false);
    view->chestNotPresentGraphics = empty;

    view->chestNotReadyToOpenColor = Named("chest.notready", Color(0.30f, 0.45f, 0.90f, 1));
    view->chestReadyToOpenColor = Named("chest.ready", Color(0.25f, 0.80f, 0.42f, 1));
    // Relies on the controller pushed above, as front() on an empty list is undefined.
    view->colorControllers.front().Get()->repeater = view->chestNotReadyToOpenColor;
    auto emptyState = std::make_shared<ChestSlotEmptyState>("ChestSlotEmptyState");
    // The first match wins. A running free chest can also pass the normal opening test, so with
    // those two swapped it would get the popup offer instead of its direct speed-up.
    view->availableStates = {
        emptyState, std::make_shared<ChestSlotChestPresentState>("ChestSlotChestPresentState"),
        std::make_shared<ChestSlotFreeChestOpeningState>("ChestSlotFreeChestOpeningState"),
        std::make_shared<ChestSlotChestOpeningState>("ChestSlotChestOpeningState"),
        std::make_shared<ChestSlotChestReadyState>("ChestSlotChestReadyState")};
    // The same object as the first list entry. After ClearSlot the next refresh compares pointers,
    // finds the empty state already current and does not restart it; a separate instance would be
    // swapped out.
    view->defaultState = emptyState;
    return root;
}

} // namespace Chests
