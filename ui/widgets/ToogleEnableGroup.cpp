/*
 * Connects the event of each entry to one shared switch. While the group is enabled, a raised
 * event reaches the entry's OnEvent, which invokes OnActivate with the entry itself, and that
 * leads to Activate, which switches the objects. OnDisable undoes what OnEnable registered by
 * building the same callbacks again.
 */
#include "ui/widgets/ToogleEnableGroup.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/values/EventPropagator.h"
#include "engine/object/GameObject.h"

namespace Common::GameUI {

using UEM::UniversalEventsMagistral;

namespace {
Engine::Callback<void(const UEM::EventObjectPtr&)> EventHandler(ToogleEnableGroup::ToogleInfo& info) {
    // Binds the entry's address, so the callback is valid only while the vector keeps its elements
    // in place.
    return Engine::Callback<void(const UEM::EventObjectPtr&)>::Bind(&info,
                                                                    &ToogleEnableGroup::ToogleInfo::OnEvent);
}
} // namespace

void ToogleEnableGroup::ToogleInfo::OnEvent(const UEM::EventObjectPtr&) {
    OnActivate.Invoke(*this);
}

void ToogleEnableGroup::OnEnable() {
    const auto activate = CallbackList<ToogleInfo&>::Callback::Bind(this, &ToogleEnableGroup::Activate);
    for (ToogleInfo& info : ToogleInfos) {
        // An entry without an event still gets the callback below, so it can be triggered through
        // its OnActivate.
        if (info.Event) {
            UniversalEventsMagistral::Instance().RegisterForEvent(EventHandler(info), *info.Event);
        }
        // Removing first avoids a second subscription when the callback is already in the list.
        info.OnActivate.Remove(activate);
        info.OnActivate.Add(activate);
    }
}

void ToogleEnableGroup::OnDisable() {
    const auto activate = CallbackList<ToogleInfo&>::Callback::Bind(this, &ToogleEnableGroup::Activate);
    for (ToogleInfo& info : ToogleInfos) {
        if (info.Event) {
            UniversalEventsMagistral::Instance().UnregisterForEvent(EventHandler(info), *info.Event);
        }
        info.OnActivate.Remove(activate);
    }
}

void ToogleEnableGroup::Activate(ToogleInfo& raised) {
    for (ToogleInfo& info : ToogleInfos) {
        for (const auto& object : info.SceneObjects) {
            if (Engine::GameObject* o = object.Get()) {
                o->SetActive(false);
            }
        }
    }
    for (const auto& object : raised.SceneObjects) {
        if (Engine::GameObject* o = object.Get()) {
            o->SetActive(true);
        }
    }
}

} // namespace Common::GameUI
