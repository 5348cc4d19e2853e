/*
 * Runs completion callbacks once, in the order they were added.
 */
#include "engine/scenes/AsyncOperation.h"

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (done_) {
        callback();
    } else {
        completed_.push_back(std::move(callback));
    }
}

void AsyncOperation::Complete() {
    if (done_) {
        return;
    }
    // Set before the callbacks run, so one added from inside a callback runs at once.
    done_ = true;
    progress_ = 1;
    auto callbacks = std::move(completed_);
    for (auto& c : callbacks) {
        c();
    }
}

} // namespace Engine
