/*
 * Runs the star rating dialog and builds its view. A star press stores its number in the
 * connector, which redraws the stars and unlocks the apply button; pressing apply hands that
 * number to the state, which chooses between the store page and the support form. The state must
 * set its callbacks and call Bind on each start, since the view builder only creates and registers
 * the buttons. The builder and the connector also share a layout rule: a star's lit picture is its
 * first child.
 */
#include "ui/rateus/RateUsState.h"

#include "core/managers/Manager.h"
#include "core/model/AbstractModelManager.h"
#include "core/states/StateMachineManager.h"
#include "core/states/ViewLayout.h"
#include "engine/device/Application.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"
#include "ui/popups/SupportState.h"
#include "ui/rateus/TimeBasedRateUsReminderModule.h"
#include "ui/widgets/PopupPanel.h"

namespace Common::GameUI {

namespace {

using Common::Managers::Manager;
using Common::Managers::StateMachineManager;
using Common::Managers::States::UI::ViewLayout;

// Both the number of stars built and the lowest rating that opens the store page.
constexpr int StarCount = 5;

StateMachineManager* Machine() {
    return Manager::Get<StateMachineManager>();
}

} // namespace

void RateUsStateConnector::Bind() {
    // A view that is bound again must not keep the earlier choice, and RedrawStars below reads
    // this value.
    lastSelected = -1;
    if (Engine::Button* back = returnButton.Get()) {
        ResetListenersAndSetNew(*back, [this] {
            // The callback is looked up at the press, not at binding, so an unset one makes the
            // button do nothing.
            if (onReturnButtonClicked) {
                onReturnButtonClicked();
            }
        });
    }
    if (Engine::Button* apply = applyButton.Get()) {
        ResetListenersAndSetNew(*apply, [this] {
            // Apply reports nothing until a star is chosen, even if a press arrives while the
            // button is enabled.
            if (onApplyButtonClicked && lastSelected >= 0) {
                onApplyButtonClicked(lastSelected);
            }
        });
    }
    for (size_t i = 0; i < starsButtons.size(); ++i) {
        if (Engine::Button* star = starsButtons[i].Get()) {
            // Positions start at 0 and star numbers at 1, so the button at position 4 reports 5.
            ResetListenersAndSetNew(*star, [this, i] { StarClicked(static_cast<int>(i) + 1); });
        }
    }
    if (Engine::Button* apply = applyButton.Get()) {
        apply->SetInteractable(false);
    }
    RedrawStars();
}

void RateUsStateConnector::StarClicked(int starNo) {
    lastSelected = starNo;
    RedrawStars();
    if (Engine::Button* apply = applyButton.Get()) {
        // The view builder dims the button to half opacity through this group; the first choice
        // brings it to full.
        if (auto* group = apply->GetComponent<Engine::CanvasGroup>()) {
            group->SetAlpha(1);
        }
    }
}

void RateUsStateConnector::RedrawStars() {
    for (size_t i = 0; i < starsButtons.size(); ++i) {
        Engine::Button* star = starsButtons[i].Get();
        // A star without children has no lit picture to switch and is skipped.
        if (star && star->GetGameObject().transform().childCount() > 0) {
            // With lastSelected 3, positions 0, 1 and 2 are lit. The cast to int matters while
            // nothing is chosen: compared as unsigned, -1 would become a huge number and light
            // every star.
            star->GetGameObject().transform().GetChild(0)->GetGameObject().SetActive(static_cast<int>(i) <
                                                                                     lastSelected);
        }
    }
    // This only ever enables the button; Bind and Update are what disable it.
    if (Engine::Button* apply = applyButton.Get(); apply && lastSelected > 0) {
        apply->SetInteractable(true);
    }
}

void RateUsStateConnector::Update() {
    if (Engine::Button* apply = applyButton.Get()) {
        apply->SetInteractable(lastSelected >= 0);
    }
}

void RateUsState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    // The base start runs before the connector is fetched and used.
    NimboUIState::StartState(std::move(startParameter));
    RateUsStateConnector* view = connector();
    view->onApplyButtonClicked = [this](int starNo) { OnApply(starNo); };
    view->onReturnButtonClicked = [this] { OnReturn(); };
    view->Bind();
}

void RateUsState::OnApply(int starNo) {
    StateMachineManager* machine = Machine();
    // Only the top rating goes to the store; 1 to 4 fall through to the support form.
    if (starNo >= StarCount) {
        Engine::Application::OpenURL("market://details?id=" + Engine::Application::identifier());
        auto* model = Manager::Get<Common::Managers::AbstractModelManager>();
        // The flag is stored as soon as the store page is requested, whatever the player does
        // there. The games-won reminder reads the same preference key, so this silences both
        // reminders. Without a model manager or this module the popup still closes.
        if (auto* reminder =
                model ? model->FindModule<Common::Managers::TimeBasedRateUsReminderModule>() : nullptr) {
            reminder->RatedAlready();
        }
        if (machine) {
            machine->PopState();
        }
        return;
    }
    if (machine) {
        auto support = std::make_shared<SupportStateStartParameter>();
        support->noEmailMode = true;
        // The lambda captures nothing and looks the machine up again when it runs, because by then
        // SetState has replaced this state with the support form.
        support->onReturn = [] {
            if (StateMachineManager* current = Machine()) {
                current->SetState<RateUsState>();
            }
        };
        machine->SetState<SupportState>(support);
    }
}

void RateUsState::OnReturn() {
    if (StateMachineManager* machine = Machine()) {
        machine->PopState();
    }
}

Engine::GameObject* BuildRateUsStateView(Engine::GameObject* parent) {
    PopupPanel popup = PopupPanel::Build(parent, "RateUsStateView", {860, 520}, "rateus.title", "Rate us",
                                         "rateus.apply", "Rate");
    Engine::GameObject* message =
        PopupPanel::Label(popup.content, "Message", "", {780, 80}, {0, 70}, 36)->gameObject();
    Common::Managers::TranslateText::Add(message, "rateus.message",
                                         "Enjoying the game? Tell us how you like it.");
    auto* connector = popup.root->AddComponent<RateUsStateConnector>();
    connector->applyButton = popup.button;
    // StarClicked looks for this group on the button to undo the dimming.
    popup.button->GetGameObject().AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
    const auto starSprite = Engine::Resources::Load<Engine::Sprite>("UI/Icons/Star");
    for (int i = 0; i < StarCount; ++i) {
        // The offsets are -260, -130, 0, 130 and 260, so the 110-unit stars stand centred with
        // gaps of 20. The factor i - 2 fits a row of five and has to change with StarCount.
        Engine::GameObject* star = ViewLayout::Centered("Star" + std::to_string(i + 1), popup.content,
                                                        {110, 110}, {(i - 2) * 130.0f, -40});
        auto* unlit = ViewLayout::AddImage(star, Engine::Color(0.35f, 0.38f, 0.48f, 1));
        unlit->sprite = starSprite;
        auto* button = star->AddComponent<Engine::Button>();
        button->targetGraphic = unlit;
        // This must stay the star's first child, as RedrawStars switches child 0. It covers the
        // unlit picture, which stays visible when this one is off.
        auto* lit =
            ViewLayout::AddImage(ViewLayout::Stretched("Lit", star), Engine::Color(1, 0.82f, 0.25f, 1));
        lit->sprite = starSprite;
        // Presses go through to the unlit image, the button's target graphic.
        lit->raycastTarget = false;
        // The order of insertion gives each star its number in Bind.
        connector->starsButtons.push_back(button);
    }
    Engine::GameObject* back = ViewLayout::Centered("ReturnButton", popup.panel, {72, 72}, {384, 214});
    auto* backImage = ViewLayout::AddImage(back, Engine::Color(0.85f, 0.28f, 0.30f, 1));
    auto* backButton = back->AddComponent<Engine::Button>();
    backButton->targetGraphic = backImage;
    ViewLayout::AddLabel(ViewLayout::Stretched("Label", back), "X", 40, Engine::Color::white(),
                         Engine::TextAnchor::MiddleCenter);
    connector->returnButton = backButton;
    return popup.root;
}

} // namespace Common::GameUI
