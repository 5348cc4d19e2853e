#pragma once

#include "core/managers/Manager.h"

#include <cstdint>

namespace Gameplay {

// The soft-currency service (coins) as the rest of the game finds it,
// Manager::Get<AbstractSoftCurrencyManager>(). In this form it only answers the balance, with the
// neutral base behaviour (0); the concrete service with its stored balance derives from it.
class AbstractSoftCurrencyManager : public Common::Managers::Manager {
public:
    virtual int32_t GetCurrencyAmount() const { return 0; }

protected:
    void Init() override {}
};

} // namespace Gameplay
