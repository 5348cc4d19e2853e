#pragma once

#include <memory>
#include <vector>

namespace Rewards {
class RewardData;
}

namespace Rankings {

// One reward bundle of a ranking tier or a ranking-result message.
struct RewardInfo {
    std::vector<std::shared_ptr<Rewards::RewardData>> rewards;
};

} // namespace Rankings
