#pragma once

#include "engine/callback/Callback.h"

#include <functional>
#include <vector>

namespace Engine {

// An ordered list of listeners called by a widget (a button's onClick, an input field's
// onEndEdit). The same listener may be added more than once; RemoveListener removes every entry
// equal to it; listeners added or removed while it is being invoked take effect from the next call.
template <class... Args> class UIEvent {
public:
    using Listener = Callback<void(Args...)>;

    void AddListener(const Listener& listener) { listeners_.push_back(listener); }
    // Adds a function; answers the listener made from it, for removing it later.
    Listener AddListener(std::function<void(Args...)> function) {
        Listener listener = Listener::FromLambda(std::move(function));
        listeners_.push_back(listener);
        return listener;
    }
    void RemoveListener(const Listener& listener) {
        std::erase_if(listeners_, [&](const Listener& l) { return l == listener; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int GetListenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        std::vector<Listener> snapshot = listeners_;
        for (const Listener& l : snapshot) {
            if (l) {
                l(args...);
            }
        }
    }

private:
    std::vector<Listener> listeners_;
};

} // namespace Engine
