#include "services/policy/PolicyPopupState.h"

#include "core/managers/ConfigurationException.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "engine/object/Type.h"
#include "services/policy/PolicyPopupModule.h"
#include "services/translations/TranslationsManager.h"

#include <string>

namespace States {

using Common::Managers::Manager;

using Common::Managers::TranslationsManager;

void PolicyPopupState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> parameter) {
    UIConnectedState::StartState(parameter);
    startParameter = std::dynamic_pointer_cast<PolicyPopupStateStartParameter>(parameter);
    if (!startParameter || startParameter->popupDataQueue.empty()) {
        throw Common::Managers::ConfigurationException(
            Engine::Type::OfObject(*this).FullName() + " has to be started with a " +
            Engine::Type::Of<PolicyPopupStateStartParameter>().FullName() + " holding at least one page!");
    }
    popupData_ = startParameter->popupDataQueue.front();
    startParameter->popupDataQueue.pop();

    PolicyPopupStateConnector* view = connector();
    view->AssertNotNull(view->rightButton, view->rightButtonText, view->message, view->urlText);
    view->message->text = TranslationsManager::Translate(popupData_.messageKey, popupData_.defaultText);
    view->urlText->text = popupData_.url;
    view->rightButtonText->text = TranslationsManager::Translate("policy.popup.apply", "AGREE");
    PolicyPopupStateConnector::ResetListenersAndSetNew(*view->rightButton.Get(), [this] { Accept(); });
}

void PolicyPopupState::Accept() {
    Common::Managers::PolicyPopupModule::SetPolicyShown(popupData_.popupId, popupData_.context);
    auto* machine = Manager::Get<Common::Managers::StateMachineManager>();
    if (!startParameter->popupDataQueue.empty()) {
        machine->SetState<PolicyPopupState>(std::make_shared<PolicyPopupStateStartParameter>(
            startParameter->popupDataQueue, startParameter->onFinish));
        return;
    }
    machine->PopState();
    if (startParameter->onFinish) {
        startParameter->onFinish();
    }
}

} // namespace States
