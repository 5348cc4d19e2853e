/*
 * Runs a callback on its own thread, once after each interval, until the object is destroyed.
 */
#include "tools/gameserver/PeriodKeeper.h"

#include <exception>

namespace Tools::GameServer {

// thread_ is declared last in the class, so the mutex, the flag and the callbacks exist before Run
// starts using them.
PeriodKeeper::PeriodKeeper(std::function<void()> roll, LogSink log, std::chrono::milliseconds interval)
    : roll_(std::move(roll)), log_(std::move(log)), interval_(interval), thread_([this] { Run(); }) {}

PeriodKeeper::~PeriodKeeper() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void PeriodKeeper::Run() {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, interval_, [this] { return stopping_; })) {
        // Released during roll_ so that the destructor can set stopping_ meanwhile; the next
        // wait_for then sees the flag and returns without sleeping.
        lock.unlock();
        try {
            roll_();
        } catch (const std::exception& error) {
            log_(std::string("ending a ranking period failed (tried again later): ") + error.what());
        }
        lock.lock();
    }
}

} // namespace Tools::GameServer
