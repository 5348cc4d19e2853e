#pragma once

#include "engine/callback/Callback.h"

#include <vector>

namespace Engine {

// A multicast notification. Listeners are Callbacks, so a listener added twice is kept once and
// is removed with an equal, freshly bound callback. Listeners added or removed while it is being
// raised take effect from the next raise.
template <class... Args> class Signal {
public:
    using Listener = Callback<void(Args...)>;

    void Connect(const Listener& listener) {
        for (const auto& l : listeners_) {
            if (l == listener) {
                return;
            }
        }
        listeners_.push_back(listener);
    }
    void Disconnect(const Listener& listener) {
        std::erase_if(listeners_, [&](const Listener& l) { return l == listener; });
    }
    void Raise(Args... args) const {
        auto snapshot = listeners_;
        for (const auto& l : snapshot) {
            if (l) {
                l(args...);
            }
        }
    }
    void Clear() { listeners_.clear(); }
    size_t Count() const { return listeners_.size(); }

private:
    std::vector<Listener> listeners_;
};

} // namespace Engine
