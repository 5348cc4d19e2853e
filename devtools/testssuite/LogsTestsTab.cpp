/*
 * Records the engine's log messages through a hook and draws them as expandable buttons. The
 * constructor installs the hook, which passes each message to the run's Captured list, and
 * OnContentGUI draws from a copy of that list. Logging threads and the drawing code share the
 * list, so its methods take the mutex before they touch the entries.
 */
#include "devtools/testssuite/LogsTestsTab.h"

#include "engine/device/Application.h"
#include "engine/gui/DevGui.h"
#include "engine/log/StackTrace.h"
#include "engine/runtime/Runtime.h"

namespace Common::Utils::TestsSuite {
namespace Gui = Engine::DevGui;

namespace {

// Shared ownership lets the hook keep a weak reference that can tell whether the list still
// exists.
struct Holder {
    std::shared_ptr<LogsTestsTab::Captured> captured = std::make_shared<LogsTestsTab::Captured>();
};

const char* TypeName(Engine::LogLevel level) {
    switch (level) {
    case Engine::LogLevel::Warning:
        return "Warning";
    case Engine::LogLevel::Error:
        return "Error";
    default:
        return "Log";
    }
}

// Errors take the last colour, as would any type text other than "Log" and "Warning".
Gui::TextStyle StyleOf(const std::string& logType) {
    Gui::TextStyle style{.alignLeft = true};
    if (logType == "Warning") {
        style.color = Engine::Color(1, 0.92f, 0.016f, 1);
    } else if (logType != "Log") {
        style.color = Engine::Color(1, 0.4f, 0.3f, 1);
    }
    return style;
}

} // namespace

LogsTestsTab::Captured::~Captured() {
    // A negative number means that no hook was installed.
    if (hook_ >= 0) {
        Engine::Log::RemoveHook(hook_);
    }
}

void LogsTestsTab::Captured::Add(Engine::LogLevel level, const std::string& message, std::string stacktrace) {
    std::lock_guard lock(mutex_);
    logs_.push_back(Log{message, std::move(stacktrace), TypeName(level), false, nextSerial_++});
    // One entry is added per call, so dropping one is enough to hold the limit.
    if (logs_.size() > LOGS_LIMIT) {
        logs_.pop_front();
    }
}

std::deque<LogsTestsTab::Log> LogsTestsTab::Captured::Snapshot() const {
    std::lock_guard lock(mutex_);
    return logs_;
}

void LogsTestsTab::Captured::Toggle(uint64_t serial) {
    std::lock_guard lock(mutex_);
    // Searches by serial because positions shift as old entries drop out. An entry dropped since
    // the copy was drawn is not found, and nothing changes.
    for (Log& log : logs_) {
        if (log.serial == serial) {
            log.expanded = !log.expanded;
        }
    }
}

LogsTestsTab::Captured& LogsTestsTab::logs() {
    return *Engine::Runtime::Current().Local<Holder>().captured;
}

LogsTestsTab::LogsTestsTab() {
    const std::shared_ptr<Captured>& captured = Engine::Runtime::Current().Local<Holder>().captured;
    // The earlier tab's hook goes first; with both in place every message would be recorded twice.
    if (captured->hook_ >= 0) {
        Engine::Log::RemoveHook(captured->hook_);
    }
    // The hook holds the list, so a message logged on another thread as the run ends still has
    // somewhere to go.
    captured->hook_ = Engine::Log::AddHook(
        [weak = std::weak_ptr<Captured>(captured)](Engine::LogLevel level, const std::string& message) {
            // lock() keeps the list alive for the length of the call, or gives null once it is
            // gone, and the message is then dropped. The stack trace is taken before Add locks the
            // mutex.
            if (std::shared_ptr<Captured> list = weak.lock()) {
                list->Add(level, message, Engine::CurrentStackTrace(2));
            }
        });
    Gui::Skin& skin = Gui::CurrentSkin();
    skin.scrollbarWidth = static_cast<float>(Engine::Application::screenWidth()) * 0.05f;
    // The inner cast cuts to whole units: a height of 900 gives 22.5, so 22.
    skin.fontSize = static_cast<float>(static_cast<int>(static_cast<float>(Engine::Application::screenHeight()) * 0.025f));
}

void LogsTestsTab::OnContentGUI() {
    Gui::Space(10);
    Gui::BeginScrollView("Logs");
    // Looping over a copy leaves the mutex free, so Toggle can lock it inside the loop and other
    // threads can go on logging. Toggle changes the list and not this copy, so the trace appears
    // or disappears at the next draw.
    for (const Log& log : logs().Snapshot()) {
        if (Gui::Button("[" + log.logType + "] " + log.condition, {-1, 0}, StyleOf(log.logType),
                        "log" + std::to_string(log.serial))) {
            logs().Toggle(log.serial);
        }
        if (log.expanded) {
            Gui::Label(log.stacktrace);
        }
    }
    Gui::EndScrollView();
    Gui::Space(10);
}

} // namespace Common::Utils::TestsSuite
