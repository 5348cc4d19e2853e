#pragma once

#include "core/managers/ConfigurationException.h"
#include "engine/object/Component.h"
#include "engine/object/Type.h"

#include <functional>

namespace Engine {
class Button;
}

namespace Common::Managers::States::UI {

// The component at the root of every screen view template: it only holds references to the
// view's widgets, which the screen reaches through it.
class UIConnector : public Engine::Component {
public:
    // Throws "All params in <connector type> has to be filled!" at the first empty reference
    // (pointers, weak references or shared pointers).
    template <class... References> void AssertNotNull(const References&... references) const {
        (CheckFilled(static_cast<bool>(references)), ...);
    }
    // Removes every click listener of the button, then adds one that runs `action`.
    static void ResetListenersAndSetNew(Engine::Button& button, std::function<void()> action);

private:
    void CheckFilled(bool filled) const {
        if (!filled) {
            throw ConfigurationException("All params in " + Engine::Type::OfObject(*this).FullName() +
                                         " has to be filled!");
        }
    }
};

} // namespace Common::Managers::States::UI
