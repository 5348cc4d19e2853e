#pragma once

#include "engine/runtime/Runtime.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// Hands work from other threads to the main thread: a task queued from any thread runs on the main
// thread at the start of the next frame of the runtime, in the order queued. Tasks still queued
// when the runtime ends never run.
class MainThreadDispatcher final : public FrameSystem {
public:
    MainThreadDispatcher();
    ~MainThreadDispatcher() override;

    // The current runtime's dispatcher, made on first use; ask for it on the main thread and keep
    // it for the other threads.
    static MainThreadDispatcher& Get();

    // Any thread.
    void Enqueue(std::function<void()> task);
    // Blocks until a task is queued or `seconds` of wall time have passed (tests waiting for a
    // socket thread); answers whether a task is queued.
    bool WaitForTask(double seconds);

    void BeginFrame() override;

private:
    std::mutex mutex_;
    std::condition_variable queued_;
    std::vector<std::function<void()>> tasks_;
};

} // namespace Engine
