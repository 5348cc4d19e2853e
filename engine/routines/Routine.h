#pragma once

#include "engine/scenes/AsyncOperation.h"

#include <coroutine>
#include <functional>
#include <utility>

namespace Engine {

namespace Detail {
struct RoutineTask;
}

// A frame-driven routine: a C++20 coroutine started on a host component with
// Component::StartRoutine. It runs at once up to its first co_await, then resumes when what it
// awaits is due. Await a NextFrame, WaitForSeconds (game time), WaitForSecondsRealtime,
// WaitUntil/WaitWhile (a predicate checked once per frame), an AsyncOperationPtr,
// WaitForEndOfFrame, WaitForFixedUpdate, or another Routine (which runs nested, to its end).
//
// Arguments are copied into the routine: write routines as member or free functions taking their
// inputs by value, never as capturing lambdas (the captures die before the routine resumes).
class Routine {
public:
    struct promise_type {
        Detail::RoutineTask* task = nullptr;
        std::coroutine_handle<promise_type> parent;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Awaiting a routine runs it nested in the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Predicate, Operation, EndOfFrame, FixedUpdate };
    Kind kind = Kind::NextFrame;
    double until = 0;                // GameSeconds: Time::timeAsDouble(); RealSeconds: real time
    std::function<bool()> predicate; // Predicate: resume when it answers true
    AsyncOperationPtr operation;     // Operation: resume when done
};

namespace Detail {
void Suspend(Routine::Handle leaf, RoutineWait wait);
double GameTimeNow();
double RealTimeNow();

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { Suspend(h, std::move(wait)); }
    void await_resume() const noexcept {}
};
} // namespace Detail

// Resume in the next frame, after its Update calls.
struct NextFrame : Detail::WaitAwaiter {
    NextFrame() : WaitAwaiter{{RoutineWait::Kind::NextFrame}} {}
};
// Resume once this many seconds of scaled game time have passed.
struct WaitForSeconds : Detail::WaitAwaiter {
    explicit WaitForSeconds(double seconds)
        : WaitAwaiter{{RoutineWait::Kind::GameSeconds, Detail::GameTimeNow() + seconds}} {}
};
// Resume once this many seconds of real time have passed, whatever the time scale.
struct WaitForSecondsRealtime : Detail::WaitAwaiter {
    explicit WaitForSecondsRealtime(double seconds)
        : WaitAwaiter{{RoutineWait::Kind::RealSeconds, Detail::RealTimeNow() + seconds}} {}
};
// Resume in the first frame, from the next one on, in which the predicate answers true.
struct WaitUntil : Detail::WaitAwaiter {
    explicit WaitUntil(std::function<bool()> predicate)
        : WaitAwaiter{{RoutineWait::Kind::Predicate, 0, std::move(predicate)}} {}
};
struct WaitWhile : Detail::WaitAwaiter {
    explicit WaitWhile(std::function<bool()> predicate)
        : WaitAwaiter{{RoutineWait::Kind::Predicate, 0, [p = std::move(predicate)] { return !p(); }}} {}
};
// Resume after this frame's rendering and GUI.
struct WaitForEndOfFrame : Detail::WaitAwaiter {
    WaitForEndOfFrame() : WaitAwaiter{{RoutineWait::Kind::EndOfFrame}} {}
};
// Resume after the next fixed step's physics.
struct WaitForFixedUpdate : Detail::WaitAwaiter {
    WaitForFixedUpdate() : WaitAwaiter{{RoutineWait::Kind::FixedUpdate}} {}
};

// co_await on an operation resumes once it is done (at once when it already is).
struct OperationAwaiter {
    AsyncOperationPtr operation;
    bool await_ready() const noexcept { return !operation || operation->isDone(); }
    void await_suspend(Routine::Handle h) {
        Detail::Suspend(h, RoutineWait{RoutineWait::Kind::Operation, 0, {}, operation});
    }
    void await_resume() const noexcept {}
};
inline OperationAwaiter operator co_await(AsyncOperationPtr operation) {
    return {std::move(operation)};
}

} // namespace Engine
