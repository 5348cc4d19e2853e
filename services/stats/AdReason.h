#pragma once

namespace Common::Managers {

// Reasons sent with an ad-shown statistic, StatsManager::AdReason; a type of its own so that the
// screens of the core can name it ahead of the statistics service.
enum class AdReason { KOVEL_CURRENCY = 0, KOVEL_CHESTSPEEDUP = 1, KOVEL_CHESTREROLL = 2, KOVEL_LOSE = 3 };

} // namespace Common::Managers
