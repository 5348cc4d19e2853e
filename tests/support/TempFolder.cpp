#include "tests/support/TempFolder.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace Testing {

namespace {

// The running test's name as one short path component (parameterised names hold a '/'); empty
// outside a test.
std::string TestName() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test) {
        return "";
    }
    std::string name = std::string("-") + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return name.substr(0, 100);
}

} // namespace

TempFolder::TempFolder() {
    static std::atomic<int> count{0};
    path_ = std::filesystem::temp_directory_path() /
            ("game-test-" + std::to_string(getpid()) + "-" + std::to_string(count++) + TestName());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace Testing
