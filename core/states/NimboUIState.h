#pragma once

#include "core/managers/Manager.h"
#include "core/model/ModelManager.h"
#include "core/states/GameScreenServices.h"
#include "core/states/UIConnectedState.h"
#include "engine/object/EngineObject.h"
#include "engine/object/GameObject.h"
#include "gameplay/audio/GameSound.h"
#include "services/stats/GameMode.h"

#include <memory>
#include <utility>

namespace States {

// The base of every game screen: on top of its view it handles the opening sound, the
// frame-statistics mode and the check for due consent popups.
template <class T> class NimboUIState : public Common::Managers::States::UI::UIConnectedState<T> {
    using Base = Common::Managers::States::UI::UIConnectedState<T>;

public:
    // Scene data: play a sound when the screen starts, and which.
    bool playSoundOnStart = false;
    Gameplay::Audio::GameSound playSoundOnStartSound = Gameplay::Audio::GameSound::WINDOW_SLIDE_IN;

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override {
        Base::StartState(std::move(startParameter));
        // Restarted so that the view's widgets run their activation behaviour again.
        Engine::GameObject* view = this->connector()->gameObject();
        view->SetActive(false);
        view->SetActive(true);
        if (playSoundOnStart) {
            PlayGUISound(playSoundOnStartSound);
        }
        modelManager = Common::Managers::Manager::Get<Gameplay::ModelManager>();
        SetFPSMode(Common::Managers::GameMode::Interface);
    }

    void UpdateState() override { this->CheckPolicy(nullptr); }

    void UnfreezeState() override {
        Base::UnfreezeState();
        this->pushedPolicyPopup = false;
        SetFPSMode(Common::Managers::GameMode::Interface);
    }

    // Plays that interface sound once.
    void PlayGUISound(Gameplay::Audio::GameSound sound) { GameScreenServices::PlayGUISound(sound); }
    // Sets the frame-rate reporter's mode when the statistics service has one.
    void SetFPSMode(Common::Managers::GameMode mode) { GameScreenServices::SetFPSMode(mode); }

protected:
    // The game's model manager, taken at every start.
    Engine::Ref<Gameplay::ModelManager> modelManager;
};

} // namespace States
