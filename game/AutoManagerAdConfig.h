#pragma once

namespace Common::Managers {

// The ad-network set that the automatic container adds by default.
enum class AutoManagerAdConfig { DEFAULT_NETWORKS = 0 };

} // namespace Common::Managers
