#pragma once

#include "devtools/testssuite/TestsTab.h"

#include <string>

namespace Common::Utils::TestsSuite {

// The offerwall's SDK keys (masked) and buttons that show its placements: the current screen's,
// its variant without a floor, and one typed in.
class TapjoyTestsTab final : public TestsTab {
public:
    std::string name() const override { return "Tapjoy Ads"; }
    void OnContentGUI() override;

    // The placement name of a state's class: title-cased, its first "state" taken out.
    static std::string PlacementBase(const std::string& stateClassName);
    // A key shown without giving it away: its first four characters and its length.
    static std::string Masked(const std::string& key);
    // Defines the placement, logs "SHOW PLACEMENT" and shows it.
    static void ShowPlacement(const std::string& name);

    std::string customContent;
};

} // namespace Common::Utils::TestsSuite
