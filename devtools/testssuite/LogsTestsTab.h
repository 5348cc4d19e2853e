#pragma once

#include "devtools/testssuite/TestsTab.h"
#include "engine/log/Log.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace Common::Utils::TestsSuite {

// The captured log, oldest first: one button per message, coloured by its type, showing its stack
// trace under it while pressed open. Capturing begins when the first tab is built and lasts for
// the run; the last 250 messages are kept.
class LogsTestsTab final : public TestsTab {
public:
    static constexpr size_t LOGS_LIMIT = 250;

    struct Log {
        std::string condition;
        std::string stacktrace;
        // "Log", "Warning" or "Error".
        std::string logType;
        bool expanded = false;
        // Keeps an entry's button the same while older entries drop out.
        uint64_t serial = 0;
    };

    // The run's captured messages, shared by every instance of the tab.
    class Captured {
    public:
        ~Captured();
        void Add(Engine::LogLevel level, const std::string& message, std::string stacktrace);
        // A copy, taken under the lock (messages may come from other threads).
        std::deque<Log> Snapshot() const;
        void Toggle(uint64_t serial);

    private:
        friend class LogsTestsTab;
        mutable std::mutex mutex_;
        std::deque<Log> logs_;
        uint64_t nextSerial_ = 0;
        int hook_ = -1;
    };

    // Starts capturing (once a run) and sets the skin's sizes from the screen.
    LogsTestsTab();
    std::string name() const override { return "Logs"; }
    void OnContentGUI() override;

    static Captured& logs();
};

} // namespace Common::Utils::TestsSuite
