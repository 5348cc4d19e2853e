#pragma once

#include "engine/object/EngineObject.h"
#include "gameplay/items/AbstractPickupBehaviour.h"

#include <cstdint>

namespace Gameplay {
class AbstractSoftCurrencyManager;
}

namespace ItemVInventory {

// An item that is coins: picking it up adds its amount to the soft currency, and a pickup rolled
// back takes the amount away again (the level is not used).
class CurrencyPickupBehavior : public AbstractPickupBehaviour {
public:
    bool Pickup(int32_t amount, int32_t level) override;
    void OnFailPickup(int32_t amount, int32_t level) override;

private:
    // The soft-currency service, found on first use.
    Gameplay::AbstractSoftCurrencyManager* softCurrency();

    Engine::Ref<Gameplay::AbstractSoftCurrencyManager> _softCurrency;
};

} // namespace ItemVInventory
