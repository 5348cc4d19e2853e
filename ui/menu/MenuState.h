#pragma once

#include "core/events/EventContext.h"
#include "core/states/NimboUIState.h"
#include "engine/math/Vector2.h"
#include "engine/object/EngineObject.h"
#include "engine/object/Type.h"
#include "ui/menu/MenuStateConnector.h"
#include "utilities/animation/AnimationCurve.h"

#include <cstdint>
#include <vector>

namespace Engine {
class RectTransform;
}

namespace MainMenu {

class INamedState;

// The main-menu screen: pushed once per run by the loading screen, it stays above it for the
// rest of the run; every later screen is pushed over it and the game comes back to it by popping.
// It shows the player's nickname and trophies, the tab bar and the open tab's view. The tabs are
// the states among its children: the menu starts, updates, freezes and finishes them itself, one
// at a time, sliding the old tab's view out while the new one slides in.
class MenuState : public States::NimboUIState<MenuStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/MenuStateConnector";

    // Multiplier of elapsed time on the slide curve.
    float AnimationSpeed = 2;
    // Slide progress as a function of scaled time; 1 or more ends the slide.
    Common::Behaviours::AnimationCurve AnimationCurve = Common::Behaviours::AnimationCurve::Linear(0, 0, 1, 1);
    // The tab opened when the bar is built.
    const Engine::Type* StateToStart = nullptr;

    MenuState() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    void UpdateState() override;
    void FreezeState() override;
    void UnfreezeState() override;
    void FinishState() override;

    // Opens tab `index`; with hightlight the bar selects its button, without the button is only
    // made inactive. An index outside the tabs logs an error and changes nothing.
    void PushState(int index, bool hightlight);
    // Opens the first tab of exactly type T unless the open tab is one.
    template <class T> void PushState(bool hightlight) { PushState(Engine::Type::Of<T>(), hightlight); }
    void PushState(const Engine::Type& type, bool hightlight);
    // The open tab is a T (or derives from it).
    template <class T> bool IsCurrentSubStateA() const {
        return dynamic_cast<const T*>(CurrentState.Get()) != nullptr;
    }

    // The container under which every tab view is placed.
    Engine::RectTransform* Content() const;
    const std::vector<Engine::Ref<Common::Managers::States::State>>& SubStates() const { return subStates; }
    Common::Managers::States::State* CurrentSubState() const { return CurrentState.Get(); }
    bool IsAnimating() const { return isAnimating; }

private:
    void InitSubstates();
    // The header: the player's nickname and the trophies of the standing last received.
    void SetupTopBar();
    void OnStandingChanged(const UEM::EventContext& context);
    void DownloadRankings();
    // Opens the first developer-only tab (the cheat tab), which the bar lists while developer
    // mode is on.
    void OpenDeveloperTab();
    // The index of the first tab of exactly that type, -1 when none.
    int IndexOfType(const Engine::Type* type) const;
    void DestroyOldView();
    static INamedState* Named(Common::Managers::States::State* state);

    std::vector<Engine::Ref<Common::Managers::States::State>> subStates;
    bool hasSubStates = false;
    Engine::Ref<Common::Managers::States::State> CurrentState;
    Engine::Ref<Engine::RectTransform> oldConnector;
    Engine::Ref<Engine::RectTransform> newConnector;
    float LerpValue = 0;
    float TimeValue = 0;
    bool isAnimating = false;
    // The standing shown in the header: the owner's when the menu starts, then each change's.
    int32_t shownTrophies = 0;
    // x: where the old view ends; y: where the new view starts (horizontal offsets).
    Engine::Vector2 ConnectorsDirections;
};

} // namespace MainMenu
