#pragma once

#include "devtools/testssuite/TestsTab.h"

#include <optional>
#include <string>
#include <vector>

namespace Common::Utils::TestsSuite {

// The live settings model as text, one line per key, filtered by a list of forbidden and a list
// of allowed words (separated by ";"). The text follows the filters once they have rested for
// 1.5 s of real time, not at every keystroke.
class ShowModelTestsTab final : public TestsTab {
public:
    static constexpr double RefreshDelaySeconds = 1.5;
    // A word no setting holds, standing in for an empty last entry.
    static constexpr const char* NoMatch = "Blafoihoaf1284ulkndsgno";

    std::string name() const override { return "Model"; }
    void OnContentGUI() override;

    // The filter without white space, split at ";": none for an empty filter; an empty last entry
    // becomes NoMatch, while empty entries elsewhere stay (they match every line).
    static std::optional<std::vector<std::string>> SplitStringBy(const std::string& filter);
    std::optional<std::vector<std::string>> GetForbiddens() const { return SplitStringBy(forbidden); }
    std::optional<std::vector<std::string>> GetAllowed() const { return SplitStringBy(allowed); }

    std::string forbidden;
    std::string allowed;
    // The dump shown.
    const std::string& dump() const { return prevString; }

private:
    std::string prevForbidden;
    std::string prevAllowed;
    std::string prevString;
    double prevTime = -1;
    bool refresh = true;
};

} // namespace Common::Utils::TestsSuite
