#pragma once

#include <chrono>
#include <memory>

namespace Engine {

// The one source of real time. The runtime reads it once per frame and whenever real time is
// asked for; tests and deterministic runs use ManualClock and advance it themselves.
class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds from an arbitrary origin.
    virtual double Seconds() const = 0;
    // The device's wall clock.
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
};

class SystemClock final : public Clock {
public:
    double Seconds() const override;
    std::chrono::system_clock::time_point UtcNow() const override;
};

// A clock that moves only when told. The wall clock starts at `utcStart` and moves with it.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::chrono::system_clock::time_point utcStart = DefaultStart())
        : utcStart_(utcStart) {}
    double Seconds() const override { return seconds_; }
    std::chrono::system_clock::time_point UtcNow() const override;
    void Advance(double seconds) { seconds_ += seconds; }
    void SetUtc(std::chrono::system_clock::time_point utc);
    // 2026-01-01 00:00:00 UTC.
    static std::chrono::system_clock::time_point DefaultStart();

private:
    double seconds_ = 0;
    std::chrono::system_clock::time_point utcStart_;
    double utcOffsetSeconds_ = 0;
};

} // namespace Engine
