#pragma once

#include <filesystem>

namespace Testing {

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. Its name holds the process id, a count and the running test's name, so tests that
// run in parallel, and the processes they start, never share one.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace Testing
