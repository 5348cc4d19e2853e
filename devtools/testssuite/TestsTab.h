#pragma once

#include <string>

namespace Common::Utils::TestsSuite {

// One tab of the tests suite: its name on the tab row and what it draws below it.
class TestsTab {
public:
    virtual ~TestsTab() = default;
    virtual std::string name() const = 0;
    virtual void OnContentGUI() = 0;
};

} // namespace Common::Utils::TestsSuite
