#pragma once

#include "engine/object/EngineObject.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <memory>
#include <vector>

namespace Engine {

class Component;

namespace Detail {
struct RoutineTask {
    uint64_t id = 0;
    Component* host = nullptr;
    Routine::Handle top;  // the started routine; owns the nested ones through their awaiters
    Routine::Handle leaf; // the innermost routine, the one to resume
    RoutineWait wait;
    int64_t waitFrame = 0; // frame in which the wait began
    bool finished = false;
    bool running = false;
    bool stopRequested = false;
};
} // namespace Detail

// Keeps the started routines and resumes each when its wait is due. The runtime calls the Resume
// passes at their places in the frame.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle Start(Component* host, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* host);
    bool IsRunning(const RoutineHandle& handle) const;
    // Ends every routine (the runtime's teardown).
    void Clear();
    size_t Count() const;

    // The per-frame pass after Update: next-frame, time, predicate and operation waits.
    void ResumeFrameWaits();
    void ResumeEndOfFrame();
    void ResumeFixedUpdate();

    // Called by the awaiters of the routine being resumed.
    void Suspend(Routine::Handle leaf, RoutineWait wait);

private:
    template <class Due> void ResumeWhere(Due due);
    void Run(Detail::RoutineTask& task);
    void Compact();

    std::vector<std::unique_ptr<Detail::RoutineTask>> tasks_;
    uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
};

} // namespace Engine
