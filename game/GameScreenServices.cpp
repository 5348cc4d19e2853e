/*
 * Answers the screens' questions about ads, sounds, colours and consent popups by forwarding each
 * to the manager that knows. The class has no fields of its own: managers are looked up again on
 * each call, so it can be installed before they exist. Where a looked-up manager or module is
 * missing, queries answer false or empty and the consent pushes report false. Screens are turned
 * into text ids by AdsContext before the ad code sees them.
 */
#include "game/GameScreenServices.h"

#include "ads/banners/AdsContext.h"
#include "ads/facade/AdsHandler.h"
#include "ads/gating/GlobalBannerModule.h"
#include "ads/networks/IronSourceManager.h"
#include "ads/unlock/AdUnlockHandler.h"
#include "core/states/StateMachineManager.h"
#include "game/ModelManager.h"
#include "gameplay/audio/ClipsManager.h"
#include "gameplay/audio/GameSound.h"
#include "gameplay/audio/GameplayMixersManager.h"
#include "gameplay/audio/Sound.h"
#include "services/policy/PolicyPopupModule.h"
#include "services/policy/PolicyPopupState.h"
#include "services/policy/PolicyPopupStateStartParameter.h"
#include "services/stats/FPSStatReporter.h"
#include "services/stats/StatsManager.h"
#include "ui/colors/ColorManager.h"

#include <memory>
#include <utility>

namespace Game {

using Common::Managers::AbstractModelManager;
using Common::Managers::AdReason;
using Common::Managers::AdsContext;
using Common::Managers::AdsHandler;
using Common::Managers::AdUnlockHandler;
using Common::Managers::FPSStatReporter;
using Common::Managers::GameMode;
using Common::Managers::GlobalBannerModule;
using Common::Managers::IronSourceManager;
using Common::Managers::Manager;
using Common::Managers::PolicyPopupModule;
using Common::Managers::StateMachineManager;
using Common::Managers::StatsManager;

// The screens' default opening sound is written as its number ahead of the sound list.
static_assert(static_cast<int32_t>(Gameplay::Audio::GameSound::WINDOW_SLIDE_IN) == 1);

namespace {

// Asks for the concrete ModelManager, since the globalBanner field is declared there. The result
// is null both without a model and before the model has built its modules, so callers test it.
GlobalBannerModule* Banner() {
    const auto* model = Manager::Get<Gameplay::ModelManager>();
    return model ? model->globalBanner : nullptr;
}

// Asks for the abstract model type, which is enough here because the consent module hangs on the
// base class.
PolicyPopupModule* Policy() {
    const auto* model = Manager::Get<AbstractModelManager>();
    return model ? model->policyPopupSettings : nullptr;
}

// The state machine, when it holds the consent popup.
StateMachineManager* MachineWithPolicyPopup() {
    auto* machine = Manager::Get<StateMachineManager>();
    return machine && machine->ContainsState<::States::PolicyPopupState>() ? machine : nullptr;
}

} // namespace

// The interface's own Install takes shared ownership of the new object, so nothing here has to
// keep or free it.
void GameScreenServices::Install() {
    IGameScreenServices::Install(std::make_shared<GameScreenServices>());
}

// Uses the same id conversion as TryToShowInterstitial, so one screen has one id for both kinds of
// ad.
bool GameScreenServices::BannerEnabled(const Engine::Object& screen) {
    GlobalBannerModule* banner = Banner();
    return banner && banner->BannerEnabled(AdsContext::StateToStringId(screen));
}

bool GameScreenServices::HasToShowGlobalBanner() {
    GlobalBannerModule* banner = Banner();
    return banner && banner->HasToShowGlobalBanner();
}

void GameScreenServices::TryToShowBanner() {
    AdsHandler::TryToShowBanner(true);
}

void GameScreenServices::HideBanner() {
    AdsHandler::HideBanner();
}

bool GameScreenServices::IsAdsFree() {
    const AdUnlockHandler* handler = AdUnlockHandler::get();
    return handler && handler->IsAdsFree();
}

// Only converts the screen to its id; the request itself goes through TryToShowInterstitialIn, so
// a change there affects both entry points.
void GameScreenServices::TryToShowInterstitial(const Engine::Object& screen, AdReason reason) {
    TryToShowInterstitialIn(AdsContext::StateToStringId(screen), reason);
}

void GameScreenServices::TryToShowInterstitialIn(const std::string& context, AdReason reason) {
    AdsHandler::TryToShowVideo(context, reason, false);
}

bool GameScreenServices::IsInterstitialReady() {
    const auto* mediation = Manager::Get<IronSourceManager>();
    return mediation && mediation->isInterstitialReady();
}

// The clip and the mixer group are filled in independently. If either manager is missing, its
// field keeps the default and Play is still called.
void GameScreenServices::PlayGUISound(Gameplay::Audio::GameSound value) {
    Common::Managers::Audio::Sound sound;
    if (auto* clips = Manager::Get<Common::Audio::ClipsManager>()) {
        sound.clip = clips->GetClipFor(value);
    }
    if (const auto* mixers = Manager::Get<Gameplay::Audio::MixersManager>()) {
        sound.mixerGroup = mixers->uiMixerGroup;
    }
    sound.Play();
}

void GameScreenServices::SetFPSMode(GameMode mode) {
    const auto* stats = Manager::Get<StatsManager>();
    FPSStatReporter* reporter = nullptr;
    // The pointer's declared type tells TryToGetReporter which reporter is wanted, and the call
    // fills it in. Without statistics or that reporter, the mode change is dropped.
    if (stats && stats->TryToGetReporter(reporter)) {
        reporter->SetGameMode(mode);
    }
}

// An empty result means there is no colour manager, so the caller can keep the colour it already
// has.
std::optional<Engine::Color> GameScreenServices::ColorFor(const GameUI::ColorRepeater& category) {
    const auto* colors = Manager::Get<GameUI::ColorManager>();
    return colors ? std::optional(colors->GetColorForCategory(category)) : std::nullopt;
}

bool GameScreenServices::PolicyPopupsEnabled() {
    PolicyPopupModule* policy = Policy();
    return policy && policy->GetEnabled();
}

bool GameScreenServices::AllowToStart() {
    return PolicyPopupModule::AllowToStart();
}

// Returns true only when the popup was really pushed. On false, onFinish is dropped without being
// called, so the caller must carry on by itself.
bool GameScreenServices::PushDuePolicyPopup(const Engine::Object& screen, std::function<void()> onFinish) {
    PolicyPopupModule* policy = Policy();
    if (!policy || !policy->ShouldShowInState(screen)) {
        return false;
    }
    // Checked before the start parameter is built, because pushing needs a machine that contains
    // the popup state.
    StateMachineManager* machine = MachineWithPolicyPopup();
    if (!machine) {
        return false;
    }
    machine->PushState<::States::PolicyPopupState>(
        ::States::PolicyPopupStateStartParameter::DefaultStartState(policy->GetSettingsForState(screen),
                                                                    std::move(onFinish)));
    return true;
}

// Shows the given pages without asking the consent module whether they are due. The false result
// has the same meaning as in PushDuePolicyPopup: nothing was pushed and onFinish will not run.
bool GameScreenServices::PushPolicyPopup(std::queue<::States::PolicyPopupData> pages,
                                         std::function<void()> onFinish) {
    StateMachineManager* machine = MachineWithPolicyPopup();
    if (!machine) {
        return false;
    }
    machine->PushState<::States::PolicyPopupState>(
        std::make_shared<::States::PolicyPopupStateStartParameter>(std::move(pages), std::move(onFinish)));
    return true;
}

} // namespace Game
