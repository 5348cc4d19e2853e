/*
 * Makes each message one escaped entry, prints it to stderr and passes it to the hooks. One
 * process-wide LogState holds the hooks and the terminal switch, and its mutex guards access to
 * them.
 */
#include "engine/log/Log.h"

#include "engine/log/LogText.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::map<int, Log::Hook> hooks;
    int nextId = 1;
    bool terminal = true;
};

LogState& state() {
    // Built on first use, so logging works even from other static initialisers.
    static LogState s;
    return s;
}

} // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, const std::string& text) {
    const std::string entry = LogEntryText(text);
    LogState& s = state();
    std::map<int, Hook> hooks;
    {
        std::lock_guard lock(s.mutex);
        if (s.terminal) {
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.c_str());
        }
        // Copied so that the hooks run without the lock: they may add or remove hooks themselves,
        // and one removed meanwhile may still get this entry.
        hooks = s.hooks;
    }
    for (auto& [id, hook] : hooks) {
        hook(level, entry);
    }
}

void Log::Info(const std::string& text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(const std::string& text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(const std::string& text) {
    Write(LogLevel::Error, text);
}

int Log::AddHook(Hook hook) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // Ids only grow, so the map's order is the order of adding.
    int id = s.nextId++;
    s.hooks.emplace(id, std::move(hook));
    return id;
}

void Log::RemoveHook(int id) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.hooks.erase(id);
}

void Log::SetTerminalOutput(bool enabled) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.terminal = enabled;
}

} // namespace Engine
