#pragma once

#include "devtools/testssuite/TestsTab.h"

#include <map>
#include <memory>
#include <string>

namespace Common::Waterfall {
class IAdWaterfallStep;
}

namespace Common::Utils::TestsSuite {

// Every step the ad waterfall ever registered, by kind, each with buttons that ask it for its ad
// with the tag typed here, and the outcome of the last request.
class WaterfallTestsTab final : public TestsTab {
public:
    struct Log {
        std::string text;
    };

    std::string name() const override { return "Waterfall"; }
    void OnContentGUI() override;

    std::string tag = "Common";
    // The last outcome of each step ("FAILED 12.34", "COMPLETED 12.34 True"); empty while none.
    std::string ResultOf(const Common::Waterfall::IAdWaterfallStep* step) const;

private:
    using Results = std::map<const Common::Waterfall::IAdWaterfallStep*, Log>;
    // Shared with the requests' callbacks, which may come after the tab is gone.
    std::shared_ptr<Results> stepToLog = std::make_shared<Results>();
};

} // namespace Common::Utils::TestsSuite
