#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/object/Type.h"

#include <cstdint>

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Gameplay {

class ICurrency;

// A currency's picture and balance, with a button to more of it, for the currency service of the
// class it names. A type that names no registered currency service is a configuration error
// (thrown when the widget is created).
class CurrencyDisplay : public Engine::Component {
public:
    // Scene data.
    const Engine::Type* CurrencyManagerType = nullptr;
    Engine::Ref<Engine::Image> CurrencyImage;
    Engine::Ref<Engine::Text> AmountText;
    Engine::Ref<Engine::Button> BuyCurrencyButton;

    ICurrency* CurrencyManager() const { return currency_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAmountChanged(int32_t balance);

    ICurrency* currency_ = nullptr;
};

} // namespace Gameplay
