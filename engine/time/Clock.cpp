/*
 * Reads real time from the system and computes manual time from a seconds count.
 */
#include "engine/time/Clock.h"

namespace Engine {

// Steady time does not jump when the wall clock is adjusted; only differences between readings are
// meaningful.
double SystemClock::Seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::chrono::system_clock::time_point SystemClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

std::chrono::system_clock::time_point ManualClock::UtcNow() const {
    using namespace std::chrono;
    return utcStart_ + duration_cast<system_clock::duration>(duration<double>(seconds_ + utcOffsetSeconds_));
}

void ManualClock::SetUtc(std::chrono::system_clock::time_point utc) {
    using namespace std::chrono;
    // With seconds_ at 5, setting a time 100 s after utcStart_ stores 95, and UtcNow then adds 5 +
    // 95.
    utcOffsetSeconds_ = duration<double>(utc - utcStart_).count() - seconds_;
}

std::chrono::system_clock::time_point ManualClock::DefaultStart() {
    return std::chrono::system_clock::time_point(std::chrono::seconds(1767225600));
}

} // namespace Engine
