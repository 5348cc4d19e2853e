/*
 * Ties the life of a view to the life of its state. Starting instantiates the template, finds the
 * connector and places the view under the canvas; freezing and unfreezing toggle its visibility;
 * finishing drops the references, destroys the view and may schedule an asset release. The policy
 * popup check is separate and keeps one flag, which each start clears.
 */
#include "core/states/UIConnectedStateBase.h"

#include "core/managers/ConfigurationException.h"
#include "core/states/CanvasManager.h"
#include "core/states/IGameScreenServices.h"
#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"

#include <utility>

namespace Common::Managers::States::UI {

void UIConnectedStateBase::StartState(std::shared_ptr<StartParameter>) {
    instantiatedTemplate_ = CreateConnector();
    // Needs the live view stored just above. Since that is stored first, a throw here still leaves
    // FinishState a view to destroy.
    FindConnector();
    InitConnector();
    pushedPolicyPopup = false;
}

Engine::GameObject* UIConnectedStateBase::CreateConnector() {
    // A template already set is used as it is; the resource path is a fallback.
    if (!uiTemplate) {
        uiTemplate = Engine::Resources::Load<Engine::Prefab>(uiTemplateResource);
    }
    if (!uiTemplate) {
        throw ConfigurationException("No view template provided for " +
                                     Engine::Type::OfObject(*this).FullName() + " UIState (none at \"" +
                                     uiTemplateResource + "\")!");
    }
    return Engine::Instantiate(*uiTemplate);
}

void UIConnectedStateBase::InitConnector() {
    auto* canvases = Manager::Get<CanvasManager>();
    if (!canvases) {
        throw ConfigurationException("No " + Engine::Type::Of<CanvasManager>().FullName() +
                                     " to place the view of " + Engine::Type::OfObject(*this).FullName() +
                                     " in!");
    }
    instantiatedTemplate_.Get()->SetParent(canvases->canvas()->gameObject(), false);
}

void UIConnectedStateBase::FreezeState() {
    if (Engine::GameObject* view = instantiatedTemplate_.Get(); view && hideUiOnPause()) {
        view->SetActive(false);
    }
}

void UIConnectedStateBase::UnfreezeState() {
    // Shown whatever hideUiOnPause answers, which changes nothing for a view that was never
    // hidden.
    if (Engine::GameObject* view = instantiatedTemplate_.Get()) {
        view->SetActive(true);
    }
}

void UIConnectedStateBase::FinishState() {
    ForgetResourceTemplate();
    ForgetConnector();
    Engine::Destroy(instantiatedTemplate_.Get());
    instantiatedTemplate_.Reset();
    ScheduleUnloadUnusedAssets();
}

void UIConnectedStateBase::ForgetResourceTemplate() {
    // A template assigned from outside is dropped too unless the path is empty, because only the
    // path is tested.
    if (!uiTemplateResource.empty()) {
        uiTemplate.reset();
    }
}

void UIConnectedStateBase::ScheduleUnloadUnusedAssets() {
    const auto* machine = Manager::Get<StateMachineManager>();
    if (machine && machine->unloadUnusedAssets) {
        StartRoutine(UnloadUnusedAssetsLater());
    }
}

Engine::Routine UIConnectedStateBase::UnloadUnusedAssetsLater() {
    // Real time, so the release still happens while game time is paused.
    co_await Engine::WaitForSecondsRealtime(0.2f);
    Engine::Resources::UnloadUnusedAssets();
}

bool UIConnectedStateBase::CheckPolicy(std::function<void()> onFinish) {
    if (!showsPolicyPopup() || pushedPolicyPopup) {
        return false;
    }
    ::States::IGameScreenServices* services = ::States::IGameScreenServices::Installed();
    if (!services || !services->PushDuePolicyPopup(*this, std::move(onFinish))) {
        return false;
    }
    // Set only after a successful push, so a call that found nothing due can be repeated.
    pushedPolicyPopup = true;
    return true;
}

} // namespace Common::Managers::States::UI
