#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// Progress of work that completes over frames (scene loads, downloads). Routines can co_await it.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    // A scene load holds at 0.9 until activation is allowed.
    bool allowSceneActivation = true;

    // Runs on the main thread when the operation completes (at once when it already has).
    void OnCompleted(std::function<void()> callback);

    void SetProgress(float progress) { progress_ = progress; }
    void Complete();

private:
    bool done_ = false;
    float progress_ = 0;
    std::vector<std::function<void()>> completed_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

} // namespace Engine
