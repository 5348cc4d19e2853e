/*
 * Maps each ad reason to a fixed statistics name; a value outside the enumeration gives "unknown".
 */
#include "services/stats/AdReason.h"

namespace Common::Managers {

const char* AdReasonStatName(AdReason reason) {
    // Without a default case, compilers can warn when a new reason is not handled here.
    switch (reason) {
    case AdReason::KOVEL_CURRENCY:
        return "kovel_currency";
    case AdReason::KOVEL_CHESTSPEEDUP:
        return "kovel_chestspeedup";
    case AdReason::KOVEL_CHESTREROLL:
        return "kovel_chestreroll";
    case AdReason::KOVEL_LOSE:
        return "kovel_lose";
    }
    return "unknown";
}

} // namespace Common::Managers
