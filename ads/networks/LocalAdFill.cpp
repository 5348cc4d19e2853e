/*
 * Decides whether the local ad services serve test ads: the switch kept with the current runtime
 * wins, and only when it is off is the model's ad setting asked. Without a model or its ad
 * settings the answer is no.
 */
#include "ads/networks/LocalAdFill.h"

#include "ads/gating/CommonAdSettingsModule.h"
#include "core/model/AbstractModelManager.h"
#include "engine/runtime/Runtime.h"

namespace Common::Managers {

namespace {
struct FillSwitch {
    bool on = false;
};
} // namespace

bool LocalAdFill::Enabled() {
    if (Engine::Runtime::Current().Local<FillSwitch>().on) {
        return true;
    }
    const auto* model = Manager::Get<AbstractModelManager>();
    return model && model->commonAdSettings && model->commonAdSettings->UsesLocalFill();
}

void LocalAdFill::SetSwitch(bool on) {
    Engine::Runtime::Current().Local<FillSwitch>().on = on;
}

} // namespace Common::Managers
