#pragma once

#include "engine/object/Component.h"
#include "engine/object/Type.h"

#include <vector>

namespace Common::Managers {

// Base of every long-lived service: a component that exists once per concrete type below the
// managers container, which initialises it once in tree order after the services it depends on.
class Manager : public Engine::Component {
public:
    // Service types that must be initialised before this one (none by default).
    virtual std::vector<const Engine::Type*> GetDependencies() const { return {}; }
    // Told once whether the player consented to data processing.
    virtual void OnConsentSpecified(bool consentAquired);

    // The registered service of type T (exact type first, then the first one that is a T), or
    // nullptr.
    template <class T> static T* Get() { return dynamic_cast<T*>(Get(Engine::Type::Of<T>())); }
    static Manager* Get(const Engine::Type& managerType);
    template <class T> static bool Contains() { return Get(Engine::Type::Of<T>()) != nullptr; }

protected:
    // One-time set-up; called by the container only.
    virtual void Init() = 0;

private:
    friend class ManagersContainer;
};

} // namespace Common::Managers
