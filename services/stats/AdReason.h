#pragma once

namespace Common::Managers {

// Reasons sent with an ad-shown statistic, StatsManager::AdReason; a type of its own so that the
// screens of the core can name it ahead of the statistics service.
enum class AdReason { KOVEL_CURRENCY = 0, KOVEL_CHESTSPEEDUP = 1, KOVEL_CHESTREROLL = 2, KOVEL_LOSE = 3 };

// The reason's name in lower case, as the ad-shown statistic sends it ("kovel_lose").
const char* AdReasonStatName(AdReason reason);

} // namespace Common::Managers
