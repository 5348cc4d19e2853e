#pragma once

#include "engine/callback/Callback.h"

#include <algorithm>
#include <vector>

// The ordered subscriber list of a shared asset. Adding appends (the same callback may be listed
// twice); removing takes out its last occurrence. Invoking calls a snapshot of the list in order,
// so subscribers added or removed meanwhile take effect from the next call. A subscriber that
// throws ends the call there.
template <class... Args> class CallbackList {
public:
    using Callback = Engine::Callback<void(Args...)>;

    void Add(const Callback& callback) { callbacks_.push_back(callback); }
    void Remove(const Callback& callback) {
        auto last = std::find(callbacks_.rbegin(), callbacks_.rend(), callback);
        if (last != callbacks_.rend()) {
            callbacks_.erase(std::next(last).base());
        }
    }
    void Invoke(Args... args) const {
        auto snapshot = callbacks_;
        for (const auto& callback : snapshot) {
            if (callback) {
                callback(args...);
            }
        }
    }
    size_t Count() const { return callbacks_.size(); }
    bool Empty() const { return callbacks_.empty(); }

private:
    std::vector<Callback> callbacks_;
};
