#pragma once

namespace Common::Managers {

// The fill mode of the local ad networks (builds without an ad network, such as this desktop
// build): when it is on they fill every request with a test ad that the game draws itself
// (TestAdPanel), so that the waterfall, the gates, the banner layout and the rewarded flow run
// on this machine. On with the run's switch (--ad-fill) or the setting "common.ad.local.fill";
// off otherwise, and then the local networks never fill.
class LocalAdFill {
public:
    static bool Enabled();
    // The run's switch, set by the assembly from the command line.
    static void SetSwitch(bool on);
};

} // namespace Common::Managers
