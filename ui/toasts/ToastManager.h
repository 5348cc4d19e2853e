#pragma once

#include "core/managers/Manager.h"
#include "engine/object/EngineObject.h"

#include <memory>
#include <string>

namespace Engine {
class Prefab;
}

namespace Common::GameUI {

class Toast;

// Short on-screen messages through one panel, the toaster, made from its template on first use
// and kept for the whole run. Callers translate the text first. A message asked for while another
// is up waits and follows it.
class ToastManager : public Common::Managers::Manager {
public:
    static constexpr float DefaultToastTime = 1.5f;

    // The toaster's template (a Toast at its root); may be empty, and then toasts are not shown.
    std::shared_ptr<Engine::Prefab> mainToasterTemplate;

    // The toaster: made from the template at the root of the scene when there is none yet;
    // nullptr without a template.
    Toast* toasterInstance();
    // The text for `time` real seconds, centred above the whole interface.
    void ShowToast(const std::string& text, float time = DefaultToastTime);
    void HideNotificationImmediately();

protected:
    void Init() override {}

private:
    Engine::Ref<Toast> _toasterInstance;
};

} // namespace Common::GameUI
