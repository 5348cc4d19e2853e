#pragma once

#include "devtools/cheats/ICheat.h"
#include "engine/object/Component.h"
#include "engine/resources/Asset.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Gameplay {
class CurrencyAsset;
}

namespace MainMenu::Cheat {

// One button per entry, "Get SoftCurrency x 1000": adds the count to the currency (a negative
// count, on a red button, takes it away).
class CurrencyCheat : public Engine::Component, public ICheat {
public:
    struct CurrencyWithCount {
        std::shared_ptr<Gameplay::CurrencyAsset> currency;
        int32_t count = 0;
    };

    std::shared_ptr<Engine::Prefab> ButtonTemplate;
    std::vector<CurrencyWithCount> Currencies;

    std::vector<Engine::GameObject*> GetCheats() override;
    static void Place(Gameplay::CurrencyAsset& currency, int32_t count);
};

} // namespace MainMenu::Cheat
