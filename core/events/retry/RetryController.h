#pragma once

#include "core/events/EventContext.h"
#include "engine/object/Component.h"

#include <memory>
#include <vector>

namespace Engine {
class Asset;
}
class EventPropagator;
class IResetable;

// Lets a section of play restart with the values it began with: snapshots its resettable assets
// when it becomes active and puts them back at every raise of the retry event while it is active.
class RetryController : public Engine::Component {
public:
    // Raises trigger a reset.
    std::shared_ptr<EventPropagator> RetryEvent;
    // The assets to snapshot; only those that can be reset are used.
    std::vector<std::shared_ptr<Engine::Asset>> _Resetables;
    // The resettable entries of _Resetables in list order, rebuilt when the component becomes active.
    std::vector<std::shared_ptr<IResetable>> Resetables;

    void SaveValues();
    // Puts every value back silently: holders see it when they next read it.
    void ResetValues();
    // RetryEvent's listener (the argument is ignored).
    void Retry(const UEM::EventObjectPtr& argument);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
