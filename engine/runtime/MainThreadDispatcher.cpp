/*
 * Collects tasks under a mutex and runs them in BeginFrame, which the runtime calls because the
 * constructor registers the dispatcher as a frame system.
 */
#include "engine/runtime/MainThreadDispatcher.h"

#include "engine/log/Log.h"

#include <chrono>
#include <exception>

namespace Engine {

MainThreadDispatcher::MainThreadDispatcher() {
    Runtime::Current().AddSystem(this);
}

MainThreadDispatcher::~MainThreadDispatcher() {
    Runtime::Current().RemoveSystem(this);
}

MainThreadDispatcher& MainThreadDispatcher::Get() {
    return Runtime::Current().Local<MainThreadDispatcher>();
}

void MainThreadDispatcher::Enqueue(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    queued_.notify_all();
}

bool MainThreadDispatcher::WaitForTask(double seconds) {
    std::unique_lock lock(mutex_);
    // The condition is tested before waiting too, so a task already queued answers true at once.
    return queued_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return !tasks_.empty(); });
}

void MainThreadDispatcher::BeginFrame() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so the tasks run without the lock: one may call Enqueue without deadlock,
        // and what it adds runs next frame.
        due.swap(tasks_);
    }
    for (auto& task : due) {
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a task handed to the main thread: ") + e.what());
        }
    }
}

} // namespace Engine
