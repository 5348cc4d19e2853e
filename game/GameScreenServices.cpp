#include "game/GameScreenServices.h"

#include "ads/banners/AdsContext.h"
#include "ads/gating/GlobalBannerModule.h"
#include "ads/unlock/AdUnlockHandler.h"
#include "game/ModelManager.h"
#include "gameplay/audio/ClipsManager.h"
#include "gameplay/audio/GameplayMixersManager.h"
#include "gameplay/audio/Sound.h"
#include "services/stats/FPSStatReporter.h"
#include "services/stats/StatsManager.h"

namespace States {

using Common::Managers::Manager;

std::string GameScreenServices::AdContext(const Engine::Object& state) {
    return Common::Managers::AdsContext::StateToStringId(state);
}

bool GameScreenServices::BannerEnabled(const Gameplay::ModelManager* model, const Engine::Object& state) {
    return model && model->globalBanner && model->globalBanner->BannerEnabled(AdContext(state));
}

bool GameScreenServices::HasToShowGlobalBanner(const Gameplay::ModelManager* model) {
    return model && model->globalBanner && model->globalBanner->HasToShowGlobalBanner();
}

bool GameScreenServices::IsAdsFree() {
    const Common::Managers::AdUnlockHandler* handler = Common::Managers::AdUnlockHandler::get();
    return handler && handler->IsAdsFree();
}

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

void GameScreenServices::SetFPSMode(Common::Managers::GameMode mode) {
    const auto* stats = Manager::Get<Common::Managers::StatsManager>();
    Common::Managers::FPSStatReporter* reporter = nullptr;
    if (stats && stats->TryToGetReporter(reporter)) {
        reporter->SetGameMode(mode);
    }
}

} // namespace States
