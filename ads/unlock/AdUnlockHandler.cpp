/*
 * Keeps the live ads-free flag in the model's shared context in step with its stored copy: Init
 * loads it, and SetNoAds writes both.
 */
#include "ads/unlock/AdUnlockHandler.h"

#include "core/model/AbstractModelManager.h"
#include "engine/prefs/PreferenceStore.h"

namespace Common::Managers {

namespace {
// Looked up anew on each call, so a context that appears later is picked up; callers must handle
// null.
Common::Model::ModelModuleContext* SharedContext() {
    const AbstractModelManager* model = Manager::Get<AbstractModelManager>();
    return model ? model->modulesContext() : nullptr;
}
} // namespace

bool AdUnlockHandler::IsAdsFree() const {
    const Common::Model::ModelModuleContext* context = SharedContext();
    return context && context->isAdsFree;
}

void AdUnlockHandler::SetIsAdsFree(bool value) {
    if (Common::Model::ModelModuleContext* context = SharedContext()) {
        context->isAdsFree = value;
    }
}

bool AdUnlockHandler::IsAdsFreeEnabledInPreferences() const {
    return Engine::PlayerPrefs::GetInt(KEY_ADS_REMOVED, 0) == 1;
}

void AdUnlockHandler::SetNoAds(bool newState) {
    SetIsAdsFree(newState);
    Engine::PlayerPrefs::SetInt(KEY_ADS_REMOVED, newState ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

void AdUnlockHandler::Init() {
    // The context must exist by now, or the stored value doesn't reach the live flag.
    SetIsAdsFree(IsAdsFreeEnabledInPreferences());
}

} // namespace Common::Managers
