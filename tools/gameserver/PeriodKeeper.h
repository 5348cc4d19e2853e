#pragma once

#include "tools/gameserver/LogSink.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Tools::GameServer {

// Ends the rankings' periods when they are over, whether or not a request comes: a thread of its
// own calls `roll` (Rankings::Roll, then the pruning of ended scores) once every interval of real
// time (the server's clock decides what is over). A failure is logged and tried again at the next
// interval.
class PeriodKeeper {
public:
    PeriodKeeper(std::function<void()> roll, LogSink log,
                 std::chrono::milliseconds interval = std::chrono::seconds(1));
    // Waits for an end under way, then stops.
    ~PeriodKeeper();
    PeriodKeeper(const PeriodKeeper&) = delete;
    PeriodKeeper& operator=(const PeriodKeeper&) = delete;

private:
    void Run();

    std::function<void()> roll_;
    LogSink log_;
    std::chrono::milliseconds interval_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace Tools::GameServer
