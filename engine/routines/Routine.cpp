/*
 * Links nested coroutines into one task and owns their frames. Awaiting a routine makes it the
 * task's leaf and runs it; its end hands control back to the parent. The end of the outermost
 * routine, or an exception in any of them, marks the task finished, and the scheduler then frees
 * the frames.
 */
#include "engine/routines/Routine.h"

#include "engine/log/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

#include <exception>
#include <string>

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

// Returning the child's handle starts it at once, within the same resume; the parent stays
// suspended until the child's final awaiter returns it.
std::coroutine_handle<> Routine::await_suspend(Handle parent) {
    promise_type& child = handle_.promise();
    child.task = parent.promise().task;
    child.parent = parent;
    if (child.task) {
        child.task->leaf = handle_;
    }
    return handle_;
}

std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> self) noexcept {
    promise_type& p = self.promise();
    // After an exception the parents are not resumed: the whole task ends, not just the routine
    // that threw.
    if (p.task && p.task->finished) {
        return std::noop_coroutine(); // ended by an exception
    }
    if (p.parent) {
        if (p.task) {
            p.task->leaf = p.parent;
        }
        return p.parent;
    }
    if (p.task) {
        p.task->finished = true;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in routine: ") + e.what());
    } catch (...) {
        Log::Error("Exception in routine: unknown exception");
    }
    if (task) {
        task->finished = true;
    }
}

namespace Detail {
void Suspend(Routine::Handle leaf, RoutineWait wait) {
    Runtime::Current().routines().Suspend(leaf, std::move(wait));
}
double GameTimeNow() {
    return Time::timeAsDouble();
}
double RealTimeNow() {
    return Time::realtimeSinceStartupAsDouble();
}
} // namespace Detail

} // namespace Engine
