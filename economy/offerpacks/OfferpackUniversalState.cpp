/*
 * Shows one offer and leads the player from it to the rewarded ad or back to the menu. StartState
 * checks its parameter, clears and binds the view, adds the reward tiles and fills in the time;
 * UpdateState then refreshes the countdown from OfferpackManager. Clicks reach the state through
 * the connector's two callbacks, and Buy and Cancel both end in BackTo. The view must be
 * initialised before rewards are added, since Init empties their row.
 */
#include "economy/offerpacks/OfferpackUniversalState.h"

#include "core/managers/ConfigurationException.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "economy/offerpacks/Offerpack.h"
#include "economy/offerpacks/OfferpackManager.h"
#include "economy/rewards/RewardData.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslationsManager.h"
#include "ui/widgets/ImageWithTextDisplay.h"
#include "utilities/extensions/TransformExtensions.h"
#include "utilities/extensions/Utf8.h"

#include <cmath>
#include <cstdio>

namespace Offers {

using Common::Managers::Manager;
using Common::Managers::States::UI::UIConnector;

void OfferpackUniversalStateConnector::Init() {
    if (Engine::Button* buy = BuyButton.Get()) {
        // The action is looked up at click time, so it may be assigned after Init, as StartState
        // does.
        UIConnector::ResetListenersAndSetNew(*buy, [this] {
            if (OnBuyClicked) {
                OnBuyClicked();
            }
        });
    }
    if (Engine::Button* cancel = CancelButton.Get()) {
        UIConnector::ResetListenersAndSetNew(*cancel, [this] {
            if (OnCancelClicked) {
                OnCancelClicked();
            }
        });
    }
    // Leftover tiles would be counted by AddReward and push the new row off centre.
    if (Engine::GameObject* parent = RewardsParent.Get()) {
        Common::Utils::TransformExtensions::DestroyAllChildren(parent->transform());
    }
}

// With hide false, as StartState passes it, the SceneObjectToHide objects go inactive and the
// SceneObjectToShow ones active; true swaps the two.
void OfferpackUniversalStateConnector::SetUp(bool hide, const std::string& buyText) {
    for (const auto& object : SceneObjectToHide) {
        if (Engine::GameObject* found = object.Get()) {
            found->SetActive(hide);
        }
    }
    for (const auto& object : SceneObjectToShow) {
        if (Engine::GameObject* found = object.Get()) {
            found->SetActive(!hide);
        }
    }
    if (Engine::Text* label = BuyButtonText.Get()) {
        label->text = buyText;
    }
}

std::string OfferpackUniversalStateConnector::RewardText(const Rewards::RewardData& rewardData) {
    if (rewardData.Amount() > 1) {
        return std::to_string(static_cast<int64_t>(rewardData.Amount()));
    }
    return " " + rewardData.GetName();
}

void OfferpackUniversalStateConnector::AddReward(const Rewards::RewardData& rewardData) {
    Engine::GameObject* parent = RewardsParent.Get();
    if (!parent || !RewardTemplate) {
        return;
    }
    Engine::GameObject* tile = Engine::Instantiate(*RewardTemplate, parent);
    const int count = parent->childCount();
    // Each added tile shifts the centre, so the whole row is placed again. At a pitch of 180, two
    // tiles stand at -90 and 90, three at -180, 0 and 180.
    for (int i = 0; i < count; ++i) {
        if (auto* rect = Engine::GetRectTransform(parent->GetChild(i))) {
            rect->SetAnchoredPosition(
                {(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * rewardPitch, 0});
        }
    }
    auto* display = tile->GetComponentInChildren<Common::GameUI::ImageWithTextDisplay>(true);
    if (!display) {
        return;
    }
    display->SetUp(rewardData.GetSprite(), RewardText(rewardData));
    // The reward's own view goes under the picture's parent, beside the picture, which is only
    // disabled; the text label stays in use.
    if (std::shared_ptr<Engine::Prefab> own = rewardData.GetCustomTemplate(); own && display->Image()) {
        display->Image()->SetEnabled(false);
        Engine::Instantiate(*own, display->Image()->transform().parent()->gameObject());
    }
}

std::string OfferpackUniversalStateConnector::RemainingText(std::chrono::duration<double> remaining) {
    // An expired offer has a negative remainder, which is shown as zero.
    const double seconds = std::max(0.0, remaining.count());
    const auto whole = static_cast<int64_t>(std::floor(seconds));
    char text[64];
    // 93784 seconds gives 1d:02h:03m:04s: one whole day, 26 hours less 24, 1563 minutes less 26
    // full hours, and 4 seconds over.
    std::snprintf(text, sizeof text, "%lldd:%02lldh:%02lldm:%02llds", static_cast<long long>(whole / 86400),
                  static_cast<long long>(whole / 3600 % 24), static_cast<long long>(whole / 60 % 60),
                  static_cast<long long>(whole % 60));
    return text;
}

void OfferpackUniversalStateConnector::SetRemainingTime(std::chrono::duration<double> remaining) {
    if (Engine::Text* label = RemainingTimeText.Get()) {
        label->text = RemainingText(remaining);
    }
}

void OfferpackUniversalState::StartState(
    std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    auto parameter = std::dynamic_pointer_cast<OfferpackUniversalStateParamters>(startParameter);
    // Checked before the base StartState runs, so a wrong or empty parameter stops the screen
    // before its view is touched.
    if (!parameter || !parameter->Offerpack) {
        throw Common::Managers::ConfigurationException(
            "OfferpackUniversalState needs an OfferpackUniversalStateParamters holding an offer");
    }
    NimboUIState::StartState(startParameter);
    offerpack = parameter->Offerpack;
    OfferpackUniversalStateConnector* view = connector();
    view->Init();
    view->OnBuyClicked = [this] { Buy(); };
    view->OnCancelClicked = [this] { Cancel(); };
    view->SetUp(false,
                Utf8::ToUpper(Common::Managers::TranslationsManager::Translate("watch.ad", "Watch ad")));
    for (const auto& reward : offerpack->Rewards()) {
        if (reward) {
            view->AddReward(*reward);
        }
    }
    // Fills in the time at once instead of leaving the label as it was until the next update.
    UpdateState();
}

void OfferpackUniversalState::UpdateState() {
    NimboUIState::UpdateState();
    if (auto* offers = Manager::Get<OfferpackManager>(); offers && offerpack && connector()) {
        connector()->SetRemainingTime(offers->GetRemainingTime(*offerpack));
    }
}

void OfferpackUniversalState::Buy() {
    auto* offers = Manager::Get<OfferpackManager>();
    if (!offers || !offerpack) {
        Cancel();
        return;
    }
    const Engine::Type* menu = menuState;
    // The callbacks capture a copy of the menu type and call a static method, because this state
    // may be gone when the ad ends. On success the screen closes before OfferpackManager grants
    // the rewards.
    offers->TryBuy(
        offerpack, [menu] { BackTo(menu); }, [menu] { BackTo(menu); });
}

void OfferpackUniversalState::Cancel() {
    BackTo(menuState);
}

void OfferpackUniversalState::BackTo(const Engine::Type* menu) {
    auto* machine = Manager::Get<Common::Managers::StateMachineManager>();
    if (!machine) {
        return;
    }
    if (menu) {
        machine->PopStatesUntil(*menu);
    } else {
        machine->PopState();
    }
}

} // namespace Offers
