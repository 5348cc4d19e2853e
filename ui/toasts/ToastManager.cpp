/*
 * Creates the message panel on demand and passes requests on to it; queueing and timing are left
 * to the panel.
 */
#include "ui/toasts/ToastManager.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "ui/toasts/Toast.h"

namespace Common::GameUI {

Toast* ToastManager::toasterInstance() {
    if (!_toasterInstance && mainToasterTemplate) {
        Engine::GameObject* copy = Engine::Instantiate(*mainToasterTemplate);
        _toasterInstance = copy->GetComponentInChildren<Toast>();
    }
    return _toasterInstance.Get();
}

void ToastManager::ShowToast(const std::string& text, float time) {
    if (Toast* toaster = toasterInstance()) {
        // The manager owns the hide timer, so the timer does not run on the panel it hides.
        toaster->Show({text, time, true}, *this);
    }
}

void ToastManager::HideNotificationImmediately() {
    // Reads the stored reference directly, so hiding never creates a panel.
    if (Toast* toaster = _toasterInstance.Get()) {
        toaster->HideImmediately();
    }
}

} // namespace Common::GameUI
