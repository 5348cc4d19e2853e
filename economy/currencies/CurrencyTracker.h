#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

namespace Engine {
class Text;
}

namespace Gameplay {

// Shows the soft currency's balance as a number, rewritten every frame.
class CurrencyTracker : public Engine::Component {
public:
    Engine::Ref<Engine::Text> currencyText;

protected:
    void Update() override;
};

} // namespace Gameplay
