#pragma once

#include "core/states/StartParameter.h"
#include "core/states/State.h"
#include "engine/object/EngineObject.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Prefab;
} // namespace Engine

namespace Common::Managers::States::UI {

// What every screen bound to a view template does, whatever its connector's type: the view is
// instantiated from the template when the state starts and placed under the main canvas, hidden
// while another state is on top, shown again when the state is back on top and destroyed when the
// state finishes. UIConnectedState<T> adds the typed connector.
class UIConnectedStateBase : public State {
public:
    // The view template; loaded from uiTemplateResource when empty.
    std::shared_ptr<Engine::Prefab> uiTemplate;
    // Path of the built-in template; when not empty the template is forgotten at every finish,
    // so that the next start loads it again.
    std::string uiTemplateResource = "Connectors/";

    void StartState(std::shared_ptr<StartParameter> startParameter) override;
    void UpdateState() override {}
    void FreezeState() override;
    void UnfreezeState() override;
    void FinishState() override;

    // Whether this screen may push the consent popups due for it.
    virtual bool showsPolicyPopup() const { return true; }
    // Whether the view is hidden while another state is on top.
    virtual bool hideUiOnPause() const { return true; }

    // Pushes the consent popup with the pages due for this screen (and `onFinish`, may be empty)
    // unless this screen shows none, already pushed it since it last started or came back on
    // top, none is due or no consent popup state is registered (the game's screen services
    // decide the last two); answers whether it pushed.
    bool CheckPolicy(std::function<void()> onFinish);

    // The live view, nullptr before start and after finish.
    Engine::GameObject* instantiatedTemplate() const { return instantiatedTemplate_.Get(); }

protected:
    // Instantiates the template (loading it from the resource first when empty); throws when
    // there is none.
    virtual Engine::GameObject* CreateConnector();
    // Makes the live view a child of the main canvas, keeping its local placement.
    virtual void InitConnector();
    // Takes the typed connector from the live view; throws when it has none.
    virtual void FindConnector() = 0;
    virtual void ForgetConnector() = 0;

    // Forgets the template when it comes from a resource.
    void ForgetResourceTemplate();
    // When the state machine releases unused assets: does so 0.2 s of real time from now.
    void ScheduleUnloadUnusedAssets();

    Engine::Ref<Engine::GameObject> instantiatedTemplate_;
    bool pushedPolicyPopup = false;

private:
    Engine::Routine UnloadUnusedAssetsLater();
};

} // namespace Common::Managers::States::UI
