/*
 * Runs the main menu as a small state machine inside one screen. The tabs are child states that
 * the menu collects into a list, and an index into that list ties a tab to its button, its mark
 * and the slide direction. Opening a tab finishes the open one, starts the new one under the
 * shared content container and leaves both views alive for the slide, which UpdateState advances
 * and then cleans up. Freezing, unfreezing and finishing are passed on to the open tab.
 */
#include "ui/menu/MenuState.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/StandingChangedEvent.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "devtools/developermode/DeveloperModeBehaviour.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "economy/playerinfo/PlayerStandingManager.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/audio/AudioManager.h"
#include "services/rankings/RankingsManager.h"
#include "ui/menu/ChangeNicknameState.h"
#include "ui/menu/INamedState.h"
#include "ui/menu/SubMenuStartParameter.h"

namespace MainMenu {

namespace {

using Bus = UEM::UniversalEventsMagistral;
using Common::Managers::Manager;
using Common::Managers::States::State;

constexpr const char* MenuMusic = "MenuMusic";
constexpr const char* WalkLoop = "walk";

// Keeps the vertical position. A null view is skipped, so a slide can go on when one side has no
// view or has lost it.
void SetX(Engine::RectTransform* view, float x) {
    if (view) {
        view->SetAnchoredPosition({x, view->anchoredPosition().y});
    }
}

} // namespace

// State and INamedState are separate bases, so this needs a dynamic cast. It gives nullptr for a
// null state and for a child that is no tab.
INamedState* MenuState::Named(State* state) {
    return dynamic_cast<INamedState*>(state);
}

Engine::RectTransform* MenuState::Content() const {
    MenuStateConnector* view = connector();
    return view ? view->Content() : nullptr;
}

void MenuState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    // The base has to start first: the lines below use the connector of the view it creates.
    NimboUIState::StartState(std::move(startParameter));
    connector()->Init();
    if (const auto* standing = Manager::Get<PlayerStandingManager>()) {
        shownTrophies = standing->Standing().Trophies;
    }
    SetupTopBar();
    // A new view holds no bar yet: build it whatever the count was.
    hasSubStates = false;
    InitSubstates();
    if (Engine::Button* edit = connector()->editNicknameButton.Get()) {
        Common::Managers::States::UI::UIConnector::ResetListenersAndSetNew(*edit, [] {
            if (auto* machine = Manager::Get<Common::Managers::StateMachineManager>()) {
                machine->PushState<ChangeNicknameState>();
            }
        });
    }
    if (auto* audio = Manager::Get<AudioManager>()) {
        audio->PlayAudioLoop(MenuMusic);
    }
    DownloadRankings();
    // The callback is bound to this object, so FinishState has to unregister it with the same
    // object and method.
    Bus::Instance().RegisterForEvent<Events::StandingChangedEvent>(
        UEM::EventCallback::Bind(this, &MenuState::OnStandingChanged), Bus::EventLifeTime::All,
        Bus::ListenerLifeTime::Game);
}

void MenuState::DownloadRankings() {
    if (auto* rankings = Manager::Get<Rankings::RankingsManager>()) {
        rankings->DownloadRankings();
    }
}

void MenuState::SetupTopBar() {
    MenuStateConnector* view = connector();
    if (!view) {
        return;
    }
    auto* players = Manager::Get<PlayerInfoManager>();
    view->SetupTopBar(players ? players->PlayerNickname() : std::string(), shownTrophies);
}

// An event without the expected payload leaves the trophies as they were and just redraws the
// header.
void MenuState::OnStandingChanged(const UEM::EventContext& context) {
    if (auto changed = context.Translate<Events::StandingChangedEvent>()) {
        shownTrophies = changed->Standing.Trophies;
    }
    SetupTopBar();
}

// Collects the tabs and rebuilds the bar when it is new or the number of tabs has changed, for
// example from five to six once developer mode lists another one. With an equal count the bar and
// the open tab stay untouched. A rebuild opens StateToStart again, whichever tab was open.
void MenuState::InitSubstates() {
    const size_t previousCount = hasSubStates ? subStates.size() : 0;
    std::vector<Engine::Ref<State>> found;
    const bool developer = Common::Behaviours::DeveloperModeBehaviour::isInstance() &&
                           Common::Behaviours::DeveloperModeBehaviour::get()->isDeveloper();
    // The search also returns the menu itself, which is left out. A child that is no tab is kept
    // here and reported in the loop below.
    for (State* state : gameObject()->GetComponentsInChildren<State>(false)) {
        const INamedState* tab = Named(state);
        if (state != this && (developer || !tab || !tab->DeveloperOnly())) {
            found.emplace_back(state);
        }
    }
    if (hasSubStates && found.size() == previousCount) {
        return;
    }
    subStates = std::move(found);
    hasSubStates = true;

    MenuStateConnector* view = connector();
    view->ClearTabs();
    view->AddQuestTab();
    for (size_t i = 0; i < subStates.size(); ++i) {
        INamedState* tab = Named(subStates[i].Get());
        if (!tab) {
            Engine::Log::Error("MenuState: the child state " + Engine::Type::OfObject(*subStates[i].Get()).FullName() +
                               " is no main-menu tab");
            continue;
        }
        const int index = static_cast<int>(i);
        // The index is captured by value, since each button has to keep its own position after the
        // loop has moved on.
        view->AddButton([this, index] { PushState(index, true); }, tab->StateSprite(), tab->Name(),
                        tab->ColorRepeater(), i + 1 == subStates.size());
        view->SetCurves(index, tab->IcoSize(), tab->IcoPositionX(), tab->TextSize(), tab->TextPositionX());
    }
    const int start = IndexOfType(StateToStart);
    // The quest tab is added ahead of the others, hence the shift by one: a start index of 2
    // becomes 3.
    view->InitTabs(start + 1);
    PushState(start, false);
}

// Compares type objects by address, so a class derived from the wanted one does not match. A null
// type ends the loop at once and gives -1.
int MenuState::IndexOfType(const Engine::Type* type) const {
    for (size_t i = 0; type && i < subStates.size(); ++i) {
        if (const State* state = subStates[i].Get(); state && &Engine::Type::OfObject(*state) == type) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Asking for the open tab's type does nothing, and a type that is not listed is ignored without a
// log. The overload by index has no such check: it finishes the open tab and starts it again.
void MenuState::PushState(const Engine::Type& type, bool hightlight) {
    const State* open = CurrentState.Get();
    if (open && &Engine::Type::OfObject(*open) == &type) {
        return;
    }
    const int index = IndexOfType(&type);
    if (index >= 0) {
        PushState(index, hightlight);
    }
}

void MenuState::DestroyOldView() {
    if (Engine::RectTransform* old = oldConnector.Get()) {
        Engine::Destroy(old->gameObject());
    }
    oldConnector.Reset();
}

void MenuState::PushState(int index, bool hightlight) {
    if (index < 0 || static_cast<size_t>(index) >= subStates.size() || !subStates[index]) {
        Engine::Log::Error("IO IO There is no substate at index " + std::to_string(index));
        return;
    }
    MenuStateConnector* view = connector();
    if (hightlight) {
        view->HighlightTab(index);
    } else {
        view->SetInactive(index);
    }
    // A slide may still be running. Its outgoing view has to go now, because oldConnector is about
    // to take the next one and nothing else would destroy it.
    DestroyOldView();

    State* open = CurrentState.Get();
    INamedState* openTab = Named(open);
    // Read before FinishState, since a tab forgets its view there without destroying it. From here
    // on the menu alone is responsible for that view.
    oldConnector = openTab ? openTab->ConnectorTransform() : nullptr;
    const int oldPosition = open ? IndexOfType(&Engine::Type::OfObject(*open)) : -1;
    if (open) {
        open->FinishState();
    }
    State* opened = subStates[index].Get();
    CurrentState = opened;
    opened->StartState(std::make_shared<SubMenuStartParameter>(view->Content(), this));
    INamedState* openedTab = Named(opened);
    newConnector = openedTab ? openedTab->ConnectorTransform() : nullptr;

    // With no outgoing view, as on the first opening, the new one stays where it was placed and no
    // slide runs.
    if (!oldConnector) {
        isAnimating = false;
        return;
    }
    LerpValue = 0;
    TimeValue = 0;
    isAnimating = true;
    const float width = view->Content() ? view->Content()->rect().width : 0;
    // Moving to a higher index slides everything left. From tab 1 to tab 3 with a width of 1000
    // this is {-1000, 1000}: the old view ends at -1000 and the new one starts at 1000. Otherwise
    // the signs are swapped.
    ConnectorsDirections = oldPosition < index ? Engine::Vector2{-width, width} : Engine::Vector2{width, -width};
    SetX(oldConnector.Get(), 0);
    // Placed at its start now, so the new view isn't seen in the middle before the next update.
    SetX(newConnector.Get(), ConnectorsDirections.y);
}

void MenuState::UpdateState() {
    NimboUIState::UpdateState();
    if (State* open = CurrentState.Get()) {
        open->UpdateState();
    }
    if (isAnimating) {
        TimeValue += Engine::Time::deltaTime();
        // With the default linear curve and speed 2 a slide takes half a second: after 0.25 s the
        // value is 0.5, and with a width of 1000 the views stand at -500 and 500.
        LerpValue = AnimationCurve.Evaluate(TimeValue * AnimationSpeed);
        if (LerpValue >= 1) {
            // Clamped so that the last step puts both views exactly on their end positions, even
            // after a long frame.
            LerpValue = 1;
            isAnimating = false;
        }
        SetX(oldConnector.Get(), Engine::Mathf::LerpUnclamped(0, ConnectorsDirections.x, LerpValue));
        SetX(newConnector.Get(), Engine::Mathf::LerpUnclamped(ConnectorsDirections.y, 0, LerpValue));
    } else if (oldConnector) {
        // Reached on the first update after the slide has ended, so the old view is destroyed one
        // frame after its last move.
        DestroyOldView();
    }
    MenuStateConnector* view = connector();
    for (size_t i = 0; i < subStates.size(); ++i) {
        INamedState* tab = Named(subStates[i].Get());
        view->UpdateExclamationMark(static_cast<int>(i), tab && tab->ShowExclamationMark());
    }
    // Repeated every frame, so a changed nickname shows without an event of its own.
    SetupTopBar();
}

void MenuState::FreezeState() {
    NimboUIState::FreezeState();
    if (State* open = CurrentState.Get()) {
        open->FreezeState();
    }
}

void MenuState::UnfreezeState() {
    NimboUIState::UnfreezeState();
    if (State* open = CurrentState.Get()) {
        open->UnfreezeState();
    }
    SetupTopBar();
    // Developer mode may have changed while another screen was on top, so the tabs are counted
    // again. The open tab is unfrozen before this, because a rebuild finishes it.
    InitSubstates();
    DownloadRankings();
    if (auto* audio = Manager::Get<AudioManager>()) {
        // Starts the music only when it is silent, so coming back doesn't restart a loop that is
        // still playing.
        if (!audio->IsAudioGroupPlaying(MenuMusic)) {
            audio->PlayAudioLoop(MenuMusic);
        }
        if (audio->IsAudioGroupPlaying(WalkLoop)) {
            audio->StopAudioFromAudioClipCategory(WalkLoop, true);
        }
    }
}

void MenuState::FinishState() {
    NimboUIState::FinishState();
    if (State* open = CurrentState.Get()) {
        open->FinishState();
    }
    // Cleared so that a later call can't update or finish the same tab again.
    CurrentState.Reset();
    Bus::Instance().UnregisterForEvent<Events::StandingChangedEvent>(
        UEM::EventCallback::Bind(this, &MenuState::OnStandingChanged));
}

} // namespace MainMenu
