#pragma once

#include <string>
#include <vector>

namespace Common::Managers::LocalNotifications {

// What became of a program run to its end: started or not, exited in time or killed, its exit
// code and both output streams.
struct ConverterRun {
    bool started = false;
    bool exited = false;
    int exitCode = -1;
    std::string output;
    std::string errorOutput;
    // Why it could not be started.
    std::string failure;

    // Runs `program` with `arguments` as they are (no shell reads them), its input empty and both
    // its outputs captured; a run still going after `timeoutMs` is killed (exited false).
    static ConverterRun Run(const std::string& program, const std::vector<std::string>& arguments, int timeoutMs);
};

} // namespace Common::Managers::LocalNotifications
