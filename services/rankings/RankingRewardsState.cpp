/*
 * Shows the result of an ended ranking and grants its rewards when the button is pressed.
 * StartState checks the parameter, fills the title, stacks a row per reward and binds the button
 * to Claim. Claim works from the same stored parameter: it closes the screen, grants inside one
 * save group, then reports the change in balances and tells the caller how the save went. The
 * claimed flag links the two, cleared on each start and set by the first claim.
 */
#include "services/rankings/RankingRewardsState.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/managers/ConfigurationException.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "economy/currencies/CurrencyBalances.h"
#include "economy/rewards/CurrencyRewardType.h"
#include "economy/rewards/RewardData.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslationsManager.h"
#include "ui/widgets/ImageWithTextDisplay.h"
#include "utilities/extensions/NumberFormat.h"

namespace Rankings {

namespace {

using Common::Managers::TranslationsManager;
using Bus = UEM::UniversalEventsMagistral;

// Vertical distance between two reward rows.
constexpr float RowHeight = 72;

} // namespace

// The sum is done in 64 bits so that the largest 32-bit rank can't overflow. A rank of 4 reads
// "RANK REACHED: 5" in the default text.
std::string RankingRewardsState::Title(const std::string& rankingKey, int32_t rankReached) {
    return TranslationsManager::Translate(rankingKey + ".over", "RANKING OVER!") + "\n" +
           TranslationsManager::Translate("ranking.rank.reached", "RANK REACHED:") + " " +
           std::to_string(static_cast<int64_t>(rankReached) + 1) + "\n" +
           TranslationsManager::Translate("ranking.your.rewards", "YOUR REWARDS:");
}

std::string RankingRewardsState::RowText(const Rewards::RewardData& reward) {
    return reward.Amount() > 1 ? Common::Utils::InvariantText(reward.Amount()) + " " + reward.GetName()
                               : reward.GetName();
}

void RankingRewardsState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> parameter) {
    startParameter = std::dynamic_pointer_cast<RankingRewardsStartParameter>(parameter);
    // The cast gives null for a missing parameter as well as for one of another type. Throwing
    // here comes before the base class starts the state, so nothing has been opened yet.
    if (!startParameter) {
        throw Common::Managers::ConfigurationException(
            "RankingRewardsState needs a RankingRewardsStartParameter");
    }
    claimed = false;
    NimboUIState::StartState(parameter);
    RankingRewardsStateConnector* view = connector();
    if (Engine::Text* title = view->TitleText()) {
        title->text = Title(startParameter->rankingKey, startParameter->rankReached);
    }
    if (!rewardItemTemplate) {
        rewardItemTemplate = Engine::Resources::Load<Engine::Prefab>(rewardRowTemplate);
    }
    // y moves down only for rows that are made, so a skipped reward leaves no gap: the rows sit at
    // 0, -72, -144 and so on.
    float y = 0;
    for (const auto& reward : startParameter->rewardDatas) {
        if (!reward || !rewardItemTemplate || !view->RewardsParent()) {
            continue;
        }
        Engine::GameObject* row = Engine::Instantiate(*rewardItemTemplate, view->RewardsParent());
        if (auto* rect = Engine::GetRectTransform(row)) {
            rect->SetAnchoredPosition({0, y});
        }
        y -= RowHeight;
        auto* display = row->GetComponentInChildren<Common::GameUI::ImageWithTextDisplay>(true);
        if (!display) {
            continue;
        }
        display->SetUp(reward->GetSprite(), RowText(*reward));
        // A reward with its own view hides the standard picture and puts the view under that
        // picture's parent, beside it. Under the image itself it would depend on the image's
        // object.
        if (std::shared_ptr<Engine::Prefab> own = reward->GetCustomTemplate(); own && display->Image()) {
            display->Image()->SetEnabled(false);
            Engine::Instantiate(*own, display->Image()->transform().parent()->gameObject());
        }
    }
    if (Engine::Button* button = view->ReturnButton()) {
        Common::Managers::States::UI::UIConnector::ResetListenersAndSetNew(*button, [this] { Claim(); });
    }
}

void RankingRewardsState::Claim() {
    if (claimed || !startParameter) {
        return;
    }
    claimed = true;
    if (auto* machine = Common::Managers::Manager::Get<Common::Managers::StateMachineManager>()) {
        machine->PopState();
    }
    // The balances are read before any grant and again after the save, so the deltas cover what
    // onGranted changes too. Going from 100 to 150 soft reports Silver 100 and SilverDelta 50.
    const auto before = Gameplay::CurrencyBalances::Current();
    std::shared_ptr<Rewards::RewardData> lastOther;
    Engine::PreferenceSaveGroup save;
    for (const auto& reward : startParameter->rewardDatas) {
        if (!reward || !reward->RewardType()) {
            continue;
        }
        reward->Claim();
        // The report has room for one reward type, so the last reward that isn't a currency fills
        // it; currencies show up in the deltas instead. With currencies alone the type is empty
        // and the count 0.
        if (!std::dynamic_pointer_cast<Rewards::CurrencyRewardType>(reward->RewardType())) {
            lastOther = reward;
        }
    }
    // This must run before the group ends, or what it stores would fall outside the save that
    // holds the rewards.
    if (startParameter->onGranted) {
        startParameter->onGranted();
    }
    const bool saved = save.End();
    const auto after = Gameplay::CurrencyBalances::Current();
    Bus::Instance().RaiseEvent<Events::RankingRewardStatEvent>(
        std::make_shared<Events::RankingRewardStatEvent>(
            Events::RankingRewardStatFields{
                .RankingType = startParameter->rankingKey,
                .RankingPosition = startParameter->rankReached,
                .RewardType = lastOther ? lastOther->RewardType()->AssetName() : std::string(),
                .RewardCount = lastOther ? static_cast<int32_t>(lastOther->Amount()) : 0},
            Events::CurrencyFigures{.Silver = before.soft,
                                    .SilverDelta = after.soft - before.soft,
                                    .Gold = before.hard,
                                    .GoldDelta = after.hard - before.hard}),
        this, Bus::EventLifeTime::OneTime);
    // Runs after a failed save too, with false, so the callback has to check its argument.
    if (startParameter->afterSave) {
        startParameter->afterSave(saved);
    }
}

} // namespace Rankings
