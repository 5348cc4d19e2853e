/*
 * Supplies the neutral purchase of a base without a stored balance: nothing is paid and none of
 * the callbacks runs.
 */
#include "economy/currencies/AbstractSoftCurrencyManager.h"

namespace Gameplay {

void AbstractSoftCurrencyManager::TryToBuySomething(int32_t, const std::function<void()>&,
                                                    const std::function<void()>&,
                                                    const std::function<void()>&) {}

} // namespace Gameplay
