#pragma once

#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace Gameplay {

class CurrencyAsset;

// A CurrencyItemUI of the currency: its picture, its balance and a plus button, 240 x 72 under
// `parent`, centred at (x, y) from the parent's centre.
Engine::GameObject* BuildCurrencyItemView(Engine::GameObject* parent, const std::string& name,
                                          std::shared_ptr<CurrencyAsset> currency, float x, float y);

} // namespace Gameplay
