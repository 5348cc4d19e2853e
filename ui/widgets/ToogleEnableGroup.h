#pragma once

#include "core/events/EventContext.h"
#include "core/events/values/CallbackList.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <memory>
#include <vector>

class EventPropagator;

namespace Engine {
class GameObject;
}

namespace Common::GameUI {

// A radio group of object sets: when the event of one entry is raised, every object of every
// entry is switched off and then the objects of that entry are switched on, so an object listed
// in several entries ends on exactly when it belongs to the raised one. The group listens while it
// is enabled; its entries must not be added or removed meanwhile.
class ToogleEnableGroup : public Engine::Component {
public:
    struct ToogleInfo {
        // Told, with the entry, when its event is raised.
        CallbackList<ToogleInfo&> OnActivate;
        std::vector<Engine::Ref<Engine::GameObject>> SceneObjects;
        std::shared_ptr<EventPropagator> Event;

        void OnEvent(const UEM::EventObjectPtr& argument);
    };

    std::vector<ToogleInfo> ToogleInfos;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Activate(ToogleInfo& info);
};

} // namespace Common::GameUI
