/*
 * Runs the reward screen from start to finish: StartState checks the parameter, spawns the chest
 * model, grants the rewards and lays them out as rows, then keeps the panel hidden until the
 * chest's opening time has passed. Rewards are granted on start, not when the button is pressed.
 * The button calls Claim, which removes the chest and pops the state; FinishState removes the
 * chest too, for a screen that ends another way. The build functions at the end make the view
 * whose parts the connector refers to.
 */
#include "economy/rewards/ClaimRewardsState.h"

#include "core/managers/ConfigurationException.h"
#include "core/managers/Manager.h"
#include "core/states/CanvasManager.h"
#include "core/states/StateMachineManager.h"
#include "core/states/ViewLayout.h"
#include "economy/chests/ChestTemplate.h"
#include "economy/rewards/CurrencyRewardType.h"
#include "economy/rewards/RewardData.h"
#include "engine/animation/Animator.h"
#include "engine/device/Application.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ImageWithTextDisplay.h"
#include "ui/widgets/PopupPanel.h"
#include "utilities/extensions/NumberFormat.h"

#include <algorithm>

namespace States {

namespace {

using Common::Managers::States::UI::ViewLayout;

constexpr float RowHeight = 72;

} // namespace

std::string ClaimRewardsState::RowText(const Rewards::RewardData& reward) {
    return Common::Utils::InvariantText(reward.Amount()) + " " + reward.GetName();
}

void ClaimRewardsState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> parameter) {
    // The cast gives null for a null parameter as well as for one of another type. Both throw
    // before the base class has started anything.
    startParameter = std::dynamic_pointer_cast<ClaimRewardsStateStartParameter>(parameter);
    if (!startParameter) {
        throw Common::Managers::ConfigurationException(
            "ClaimRewardsState needs a ClaimRewardsStateStartParameter");
    }
    NimboUIState::StartState(parameter);
    ClaimRewardsStateConnector* view = connector();
    if (Engine::Button* button = view->returnButton.Get()) {
        Common::Managers::States::UI::UIConnector::ResetListenersAndSetNew(*button, [this] { Claim(); });
    }
    // Off until SpawnChest has a camera texture for it; on a screen without a chest it stays off.
    if (Engine::RawImage* picture = view->renderTexture.Get()) {
        picture->SetEnabled(false);
    }
    const float openingTime = startParameter->templateToSpawn ? SpawnChest(*startParameter->templateToSpawn) : 0;
    if (!itemTemplate) {
        itemTemplate = Engine::Resources::Load<Engine::Prefab>(rewardRowTemplate);
    }
    float y = 0;
    for (const auto& reward : startParameter->rewardDatas) {
        // A reward without a kind (settings naming one the game does not know) has nothing to give.
        if (!reward || !reward->RewardType()) {
            continue;
        }
        if (!startParameter->claimed) {
            // The scaled amount is written into the shared record, so the row below shows what was
            // claimed: 20 with a multiplier of 1.5 claims and shows 30. A record shown again needs
            // the claimed flag, or 30 would be granted as 45.
            if (std::dynamic_pointer_cast<Rewards::CurrencyRewardType>(reward->RewardType())) {
                reward->Init(reward->RewardType(), reward->Amount() * startParameter->currencyMultiplier);
            }
            reward->Claim();
        }
        // Tested after the grant, so a missing row template or parent costs only the display, not
        // the reward.
        if (!itemTemplate || !view->rewardsParent.Get()) {
            continue;
        }
        Engine::GameObject* row = Engine::Instantiate(*itemTemplate, view->rewardsParent.Get());
        if (auto* rect = Engine::GetRectTransform(row)) {
            rect->SetAnchoredPosition({0, y});
        }
        if (auto* display = row->GetComponent<Common::GameUI::ImageWithTextDisplay>()) {
            display->SetUp(reward->GetSprite(), RowText(*reward));
        }
        // Reached only when a row was built, so skipped rewards leave no gap: three rows sit at 0,
        // -72 and -144.
        y -= RowHeight;
    }
    if (Engine::GameObject* panel = view->panel.Get()) {
        panel->SetActive(false);
    }
    // Without a chest the opening time is 0, and the panel still comes up through the same
    // routine.
    StartRoutine(ShowPanelAfter(openingTime));
}

float ClaimRewardsState::SpawnChest(const Engine::Prefab& chestTemplate) {
    Engine::GameObject* spawned = Engine::Instantiate(chestTemplate);
    // Kept before the chest component is looked up, so that RemoveChest can destroy the model even
    // when this method returns early.
    spawnedTemplate = spawned;
    auto* chest = spawned->GetComponentInChildren<Chests::ChestTemplate>(true);
    if (!chest) {
        return 0;
    }
    if (Engine::Animator* animator = chest->Animator()) {
        animator->SetTrigger("Explosion");
    }
    if (Engine::Camera* camera = chest->Cam()) {
        // The camera draws into a texture and the raw image shows that same texture, which places
        // the 3-D model inside the UI. Each side is at least 1, so a reported screen size of 0
        // still gives a usable texture size.
        camera->targetTexture = std::make_shared<Engine::RenderTexture>(
            std::max(1, Engine::Application::screenWidth()), std::max(1, Engine::Application::screenHeight()), 24);
        if (Engine::RawImage* picture = connector()->renderTexture.Get()) {
            picture->texture = camera->targetTexture;
            picture->SetEnabled(true);
        }
    }
    if (auto* canvases = Common::Managers::Manager::Get<Common::Managers::CanvasManager>()) {
        canvases->ShowBackground(false);
    }
    return chest->OpeningTime();
}

// May be called repeatedly: the reference is reset at the end, so the call from FinishState after
// one from Claim returns at once. It also brings back the background that SpawnChest hid.
void ClaimRewardsState::RemoveChest() {
    Engine::GameObject* spawned = spawnedTemplate.Get();
    if (!spawned) {
        return;
    }
    // The image and the camera share ownership of the render texture, so both let go of it; a
    // reference left in the view would keep it alive after the model is gone.
    if (ClaimRewardsStateConnector* view = connector()) {
        if (Engine::RawImage* picture = view->renderTexture.Get()) {
            picture->texture.reset();
        }
    }
    if (auto* chest = spawned->GetComponentInChildren<Chests::ChestTemplate>(true); chest && chest->Cam()) {
        chest->Cam()->targetTexture.reset();
    }
    Engine::Destroy(spawned);
    spawnedTemplate.Reset();
    if (auto* canvases = Common::Managers::Manager::Get<Common::Managers::CanvasManager>()) {
        canvases->ShowBackground(true);
    }
}

Engine::Routine ClaimRewardsState::ShowPanelAfter(double realSeconds) {
    // Real time, so the panel appears even while game time is paused or slowed. The connector and
    // panel are looked up after the wait because they may have gone by then.
    co_await Engine::WaitForSecondsRealtime(realSeconds);
    if (ClaimRewardsStateConnector* view = connector()) {
        if (Engine::GameObject* panel = view->panel.Get()) {
            panel->SetActive(true);
        }
    }
}

void ClaimRewardsState::Claim() {
    RemoveChest();
    if (auto* machine = Common::Managers::Manager::Get<Common::Managers::StateMachineManager>()) {
        machine->PopState();
    }
}

void ClaimRewardsState::FinishState() {
    RemoveChest();
    NimboUIState::FinishState();
    startParameter.reset();
    if (OnFinish) {
        // Moved out and cleared before the call, so the callback can set a new OnFinish without
        // having it wiped, and a nested finish does not run the old one twice.
        auto onFinish = std::move(OnFinish);
        OnFinish = nullptr;
        onFinish();
    }
}

Engine::GameObject* BuildRewardRowView(Engine::GameObject* parent) {
    Engine::GameObject* row = ViewLayout::Centered("RewardRow", parent, {620, 76});
    auto* display = row->AddComponent<Common::GameUI::ImageWithTextDisplay>();
    display->image = ViewLayout::AddImage(ViewLayout::Centered("Picture", row, {72, 72}, {-270, 0}),
                                          Engine::Color::white());
    display->image.Get()->preserveAspect = true;
    display->image.Get()->raycastTarget = false;
    // In the 620-wide row the picture spans -306 to -234 and the label -210 to 310, which leaves a
    // gap of 24 and ends the label at the row's right edge.
    display->text = ViewLayout::AddLabel(ViewLayout::Centered("Label", row, {520, 72}, {50, 0}), "", 44,
                                         Engine::Color::white(), Engine::TextAnchor::MiddleLeft);
    return row;
}

Engine::GameObject* BuildClaimRewardsStateView(Engine::GameObject* parent) {
    auto popup = Common::GameUI::PopupPanel::Build(parent, "ClaimRewardsStateView", {760, 500},
                                                   "rewards.title", "Rewards", "rewards.claim", "Claim");
    // Below the middle, leaving the upper part of the screen to the chest that bursts open.
    Engine::GetRectTransform(popup.panel)->SetAnchoredPosition({0, -190});
    auto* connector = popup.root->AddComponent<ClaimRewardsStateConnector>();
    Engine::GameObject* chest = ViewLayout::Stretched("ChestView", popup.root);
    // First among the siblings, so the chest picture is drawn behind the popup's panel.
    chest->transform().SetSiblingIndex(0);
    connector->renderTexture = chest->AddComponent<Engine::RawImage>();
    connector->renderTexture.Get()->raycastTarget = false;
    connector->panel = popup.panel;
    connector->rewardsParent = ViewLayout::Centered("Rows", popup.content, {620, 0}, {0, 90});
    connector->returnButton = popup.button;
    return popup.root;
}

} // namespace States
