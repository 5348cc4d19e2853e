#pragma once

#include "core/managers/Manager.h"

#include <cstdint>

namespace Gameplay {

// The hard-currency service (gems bought or earned). In this form it only answers the balance, 0
// until the currency keeps one.
class HardCurrencyManager : public Common::Managers::Manager {
public:
    virtual int32_t GetCurrencyAmount() const { return 0; }

protected:
    void Init() override {}
};

} // namespace Gameplay
