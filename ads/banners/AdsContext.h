#pragma once

#include "engine/object/Object.h"

#include <string>

namespace Common::Managers {

// The ad context of a screen: the key of its interstitial gate, of its banner switch and the ad
// tag of its interstitials.
class AdsContext {
public:
    // The state's class name without namespace, in lower case, with every "state" removed
    // ("SummaryState" gives "summary", "ArenaSubstate" gives "arenasub").
    static std::string StateToStringId(const Engine::Object& state);
};

} // namespace Common::Managers
