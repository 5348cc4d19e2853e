/*
 * Runs the screen on which a player takes a chest after a win, and builds its view. Starting the
 * screen checks for a free slot, binds the two buttons and draws a chest; currentChest and
 * currentChestObject then hold what is on show. A reroll takes two steps: the watched ad only sets
 * rerollChest and closes the popup, and the new chest is drawn when the screen is unfrozen.
 * Claiming reports the chest, hands it to the ChestManager and pops the screen.
 */
#include "economy/chests/ClaimRerollableChestState.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "core/states/ViewLayout.h"
#include "economy/EconomyAds.h"
#include "economy/EconomyTexts.h"
#include "economy/chests/Chest.h"
#include "economy/chests/ChestManager.h"
#include "economy/currencies/CurrencyBalances.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"
#include "ui/popups/DefaultUniversalPopup.h"
#include "ui/popups/UniversalPopupState.h"
#include "ui/widgets/PopupPanel.h"

namespace States {

namespace {

using Common::Managers::Manager;
using Common::Managers::StateMachineManager;

// Pops whatever state is on top of the stack, so it may be called only while this screen is the
// top one; without a state machine nothing happens.
void PopTop() {
    if (auto* machine = Manager::Get<StateMachineManager>()) {
        machine->PopState();
    }
}

} // namespace

void ClaimRerollableChestState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    NimboUIState::StartState(startParameter);
    // The fields of an earlier run are cleared before the slot check, so that a screen which
    // closes at once keeps neither an old chest nor a used reroll.
    rerollChest = false;
    rerolled = false;
    currentChest.reset();
    const auto* chests = Manager::Get<Chests::ChestManager>();
    if (!chests || !chests->CanAddChest()) {
        PopTop();
        return;
    }
    ClaimRerollableChestStateConnector* view = connector();
    if (Engine::Button* claim = view->claimButton.Get()) {
        Common::Managers::States::UI::UIConnector::ResetListenersAndSetNew(*claim, [this] { Claim(); });
    }
    if (Engine::Button* reroll = view->rerollButton.Get()) {
        // OnRerollAdWatched hides this button, so a new run has to show it again.
        reroll->GetGameObject().SetActive(true);
        Common::Managers::States::UI::UIConnector::ResetListenersAndSetNew(*reroll, [this] { OfferReroll(); });
    }
    // A missing parameter, or one of another type, gives a null cast: the context is then empty
    // and the game id 0. The context must be set before DrawChest, which picks the table by it.
    auto parameter = std::dynamic_pointer_cast<ClaimRerollableChestStateStartParameter>(startParameter);
    context = parameter ? parameter->context : std::string();
    gameId = parameter ? parameter->gameId : 0;
    DrawChest();
}

void ClaimRerollableChestState::UnfreezeState() {
    NimboUIState::UnfreezeState();
    // The screen can also come back from a popup that was closed without an ad; the flag tells a
    // paid reroll from that. Clearing it first makes one ad give one draw.
    if (rerollChest) {
        rerollChest = false;
        DrawChest();
    }
}

void ClaimRerollableChestState::DrawChest() {
    const auto* chests = Manager::Get<Chests::ChestManager>();
    currentChest = chests ? chests->GetRandomChest(context) : nullptr;
    if (!currentChest) {
        Engine::Log::Warning("The random-chest table of " + context + " gives no chest; the after-win chest screen closes");
        PopTop();
        return;
    }
    ClaimRerollableChestStateConnector* view = connector();
    if (Engine::GameObject* old = currentChestObject.Get()) {
        Engine::Destroy(old);
    }
    // The reference is emptied even when no new model follows: a chest without a template shows
    // its name alone, and no reference to the destroyed model may stay behind.
    currentChestObject.Reset();
    if (currentChest->ChestTemplateUi() && view->chestParent.Get()) {
        currentChestObject = Engine::Instantiate(*currentChest->ChestTemplateUi(), view->chestParent.Get());
        if (auto* animator = currentChestObject.Get()->GetComponentInChildren<Engine::Animator>(true)) {
            animator->SetTrigger("Ready");
        }
    }
    if (Engine::Text* name = view->chestText.Get()) {
        name->text = currentChest->GetName();
    }
}

void ClaimRerollableChestState::OfferReroll() {
    auto* machine = Manager::Get<StateMachineManager>();
    // The flag keeps the limit of one reroll here too, without relying on the button being hidden.
    if (!machine || rerolled) {
        return;
    }
    auto parameter = std::make_shared<UniversalPopupStateStartParameter>();
    parameter->templateToSpawn = "GenericAdPopup";
    // The callbacks below hold a bare pointer to this state, which therefore has to outlive both
    // the popup and the ad.
    parameter->configPopup = [this](DefaultUniversalPopup& popup) {
        if (Engine::GameObject* title = popup.GetObject("TitleText")) {
            if (auto* text = title->GetComponent<Engine::Text>()) {
                text->text = Gameplay::Translated("watch.ad.for.reroll", "Watch an ad to reroll chest");
            }
        }
        if (Engine::Button* back = popup.returnButton.Get()) {
            back->onClick.AddListener([] { UniversalPopupState::Close(); });
        }
        if (Engine::Button* confirm = popup.GetActionButton("ConfirmButton")) {
            confirm->onClick.AddListener([this] {
                Gameplay::ShowRewardedAdFor(Common::Managers::AdReason::KOVEL_CHESTREROLL,
                                            [this](bool watched) { OnRerollAdWatched(watched); });
            });
        }
    };
    machine->PushState<UniversalPopupState>(parameter);
}

void ClaimRerollableChestState::OnRerollAdWatched(bool watched) {
    // Without a watched ad nothing changes here: the popup is not closed and the reroll remains
    // unused.
    if (!watched) {
        return;
    }
    if (Engine::GameObject* shown = currentChestObject.Get()) {
        Engine::Destroy(shown);
    }
    currentChestObject.Reset();
    if (ClaimRerollableChestStateConnector* view = connector()) {
        if (Engine::Button* reroll = view->rerollButton.Get()) {
            reroll->GetGameObject().SetActive(false);
        }
    }
    // Both flags are set before the popup closes, because closing brings this screen back and
    // UnfreezeState then reads rerollChest. The other flag, rerolled, stays set until the next
    // StartState, and Claim reports it.
    rerollChest = true;
    rerolled = true;
    UniversalPopupState::Close();
}

void ClaimRerollableChestState::Claim() {
    // The balances are read before the chest is added, so the report carries the figures from
    // before the claim.
    const Gameplay::CurrencyBalances balances = Gameplay::CurrencyBalances::Current();
    using Bus = UEM::UniversalEventsMagistral;
    Bus::Instance().RaiseEvent<Events::ChestReceivedStatEvent>(
        std::make_shared<const Events::ChestReceivedStatEvent>(
            Events::ChestReceivedStatFields{.GameID = gameId,
                                            .ChestID = currentChest ? currentChest->AssetName() : std::string(),
                                            .Reroll = rerolled},
            balances.Figures()),
        this, Bus::EventLifeTime::OneTime);
    if (auto* chests = Manager::Get<Chests::ChestManager>(); chests && currentChest) {
        chests->TryAddChest(currentChest, false);
    }
    PopTop();
}

Engine::GameObject* BuildClaimRerollableChestStateView(Engine::GameObject* parent) {
    using Common::Managers::States::UI::ViewLayout;
    auto popup = Common::GameUI::PopupPanel::Build(parent, "ClaimRerollableChestStateView", {820, 560},
                                                   "chest.win.title", "A chest for your win", "chest.claim", "Claim");
    // StartState and DrawChest find the parts through these references and test each one, so a
    // part left unset is skipped there.
    auto* connector = popup.root->AddComponent<ClaimRerollableChestStateConnector>();
    connector->panel = popup.panel;
    connector->claimButton = popup.button;
    connector->chestParent = ViewLayout::Centered("ChestModel", popup.content, {240, 180}, {0, 40});
    // The text starts empty because DrawChest writes the chest's name into it.
    connector->chestText = Common::GameUI::PopupPanel::Label(popup.content, "ChestText", "", {700, 60}, {0, -90}, 40);
    connector->chestText.Get()->fontStyle = Engine::FontStyle::Bold;
    // The claim button moves left to make room for the reroll button.
    Engine::GameObject* claim = &popup.button->GetGameObject();
    Engine::GetRectTransform(claim)->SetAnchoredPosition({-190, -200});
    Engine::GetRectTransform(claim)->SetSizeDelta({320, 96});
    // Both buttons are 320 wide with centres at -190 and 190, so they cover -350 to -30 and 30 to
    // 350: a gap of 60 between them, inside the 820 wide popup. A change of one width or position
    // needs the other checked.
    Engine::GameObject* reroll = ViewLayout::Centered("RerollButton", popup.panel, {320, 96}, {190, -200});
    auto* rerollImage = ViewLayout::AddImage(reroll, Engine::Color(0.30f, 0.45f, 0.90f, 1));
    auto* rerollButton = reroll->AddComponent<Engine::Button>();
    rerollButton->targetGraphic = rerollImage;
    connector->rerollButton = rerollButton;
    auto* icon = ViewLayout::AddImage(ViewLayout::Centered("AdIcon", reroll, {64, 64}, {-110, 0}), Engine::Color::white());
    icon->sprite = Engine::Resources::Load<Engine::Sprite>("UI/Icons/WatchAd");
    icon->preserveAspect = true;
    // The picture takes no pointer hits, so a tap on it goes to the button beneath.
    icon->raycastTarget = false;
    Engine::GameObject* label = ViewLayout::Anchored("Label", reroll, {0, 0}, {1, 1}, {70, 0}, {0, 0});
    ViewLayout::AddLabel(label, "Reroll", 38, Engine::Color::white(), Engine::TextAnchor::MiddleCenter)->fontStyle =
        Engine::FontStyle::Bold;
    Common::Managers::TranslateText::Add(label, "chest.reroll", "Reroll", Common::Managers::TranslateText::TransformationMode::TO_UPPER);
    return popup.root;
}

} // namespace States
