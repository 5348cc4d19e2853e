#pragma once

#include "core/managers/ConfigurationException.h"
#include "core/states/UIConnectedStateBase.h"
#include "core/states/UIConnector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"

#include <type_traits>

namespace Common::Managers::States::UI {

// A screen bound to one view template whose root connector is a T.
template <class T> class UIConnectedState : public UIConnectedStateBase {
    static_assert(std::is_base_of_v<UIConnector, T>, "the connector of a view is a UIConnector");

public:
    // The live view's connector, nullptr before start and after finish.
    T* connector() const { return instantiatedConnector.Get(); }

protected:
    void FindConnector() override {
        T* found = instantiatedTemplate_.Get()->template GetComponentInChildren<T>(false);
        if (!found) {
            throw ConfigurationException("No " + Engine::Type::Of<T>().FullName() + " connector found in " +
                                         Engine::Type::OfObject(*this).FullName() + " UIState!");
        }
        instantiatedConnector = found;
    }
    void ForgetConnector() override { instantiatedConnector.Reset(); }

    Engine::Ref<T> instantiatedConnector;
};

} // namespace Common::Managers::States::UI
