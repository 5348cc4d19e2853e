/*
 * Holds one task for each started routine and resumes its innermost coroutine when the recorded
 * wait is due. Start and the Resume passes go through Run; during a resume the awaiters call
 * Suspend to record the next wait. Since a routine may start or stop others while it runs,
 * finished tasks stay in the list until resumeDepth_ is back to zero or a pass ends.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/object/Component.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Engine {

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    for (auto& task : tasks_) {
        if (task->top) {
            // Destroying the outermost frame also destroys the nested routines, which live in it
            // as awaited Routine objects.
            task->top.destroy();
            task->top = {};
        }
    }
    tasks_.clear();
}

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return {};
    }
    auto task = std::make_unique<Detail::RoutineTask>();
    task->id = nextId_++;
    task->host = host;
    task->top = handle;
    task->leaf = handle;
    handle.promise().task = task.get();
    Detail::RoutineTask& ref = *task;
    // Taken before Run, which may free the task. The task is listed before it runs, so the routine
    // can already be found by its id.
    RoutineHandle started{ref.id};
    tasks_.push_back(std::move(task));
    Run(ref); // a routine that ends without suspending is freed here
    return started;
}

void RoutineScheduler::Run(Detail::RoutineTask& task) {
    task.running = true;
    ++resumeDepth_;
    task.leaf.resume();
    --resumeDepth_;
    task.running = false;
    if (task.stopRequested) {
        task.finished = true;
    }
    // The coroutine is suspended again here, so its frame may be destroyed; while it was running
    // that would have been undefined.
    if (task.finished && task.top) {
        task.top.destroy();
        task.top = {};
        task.leaf = {};
    }
    if (resumeDepth_ == 0) {
        Compact();
    }
}

void RoutineScheduler::Suspend(Routine::Handle leaf, RoutineWait wait) {
    Detail::RoutineTask* task = leaf.promise().task;
    task->leaf = leaf;
    task->wait = std::move(wait);
    // Frame waits compare against this: one begun in frame 10 is due in frame 11 at the earliest.
    task->waitFrame = Time::frameCount();
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    for (auto& task : tasks_) {
        if (task->id == handle.id && !task->finished) {
            // A routine stopping itself can't have its frame destroyed under it; Run ends it once
            // it next suspends.
            if (task->running) {
                task->stopRequested = true;
            } else {
                task->finished = true;
                task->top.destroy();
                task->top = {};
            }
        }
    }
    if (resumeDepth_ == 0) {
        Compact();
    }
}

void RoutineScheduler::StopAll(const Component* host) {
    for (size_t i = 0; i < tasks_.size(); ++i) {
        Detail::RoutineTask& task = *tasks_[i];
        if (task.host == host && !task.finished) {
            Stop(RoutineHandle{task.id});
        }
    }
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [&](const auto& t) { return t->id == handle.id && !t->finished; });
}

size_t RoutineScheduler::Count() const {
    return std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished; });
}

template <class Due> void RoutineScheduler::ResumeWhere(Due due) {
    // Routines started during this pass wait for the next one.
    size_t count = tasks_.size();
    // Keeps Run and Stop from compacting the list, which would shift the indexes of this loop.
    ++resumeDepth_;
    for (size_t i = 0; i < count; ++i) {
        Detail::RoutineTask& task = *tasks_[i];
        if (!task.finished && !task.running && due(task)) {
            Run(task);
        }
    }
    --resumeDepth_;
    Compact();
}

void RoutineScheduler::ResumeFrameWaits() {
    int64_t frame = Time::frameCount();
    double gameNow = Time::timeAsDouble();
    double realNow = Time::realtimeSinceStartupAsDouble();
    ResumeWhere([&](Detail::RoutineTask& task) {
        const RoutineWait& w = task.wait;
        if (task.waitFrame >= frame) {
            return false;
        }
        switch (w.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::GameSeconds:
            // The small margin absorbs rounding: ten steps of 0.1 add up to just under 1, yet a
            // wait until 1 is due.
            return gameNow >= w.until - 1e-9;
        case RoutineWait::Kind::RealSeconds:
            return realNow >= w.until - 1e-9;
        case RoutineWait::Kind::Predicate:
            return !w.predicate || w.predicate();
        case RoutineWait::Kind::Operation:
            return !w.operation || w.operation->isDone();
        default:
            return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    // No frame check here, so a wait begun earlier in this frame ends in this frame.
    ResumeWhere([](Detail::RoutineTask& task) { return task.wait.kind == RoutineWait::Kind::EndOfFrame; });
}

void RoutineScheduler::ResumeFixedUpdate() {
    ResumeWhere([](Detail::RoutineTask& task) { return task.wait.kind == RoutineWait::Kind::FixedUpdate; });
}

void RoutineScheduler::Compact() {
    // A task still running is kept, as Run goes on using it after the resume.
    std::erase_if(tasks_, [](const auto& t) { return t->finished && !t->running; });
}

} // namespace Engine
