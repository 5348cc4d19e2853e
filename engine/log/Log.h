#pragma once

#include <functional>
#include <string>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The engine log: lines go to the terminal (stderr) and to every hook, as LogEntryText makes them
// (no terminal controls, no line that passes for an entry, bounded). Safe to call from any
// thread; hooks run on the calling thread, in the order they were added.
class Log {
public:
    using Hook = std::function<void(LogLevel, const std::string&)>;

    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Write(LogLevel level, const std::string& text);

    // Answers an id for RemoveHook.
    static int AddHook(Hook hook);
    static void RemoveHook(int id);
    // Turns the terminal output on or off (hooks always run). On by default.
    static void SetTerminalOutput(bool enabled);
    static const char* LevelName(LogLevel level);
};

} // namespace Engine
