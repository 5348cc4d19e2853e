#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <cstdint>

namespace Engine {
class Image;
class Text;
} // namespace Engine

class WeaponItemDefinition;

namespace MainMenu {

// A weapon's card: its picture, its translated name and its level ("LVL {X}", counted from 1).
class WeaponCard : public Engine::Component {
public:
    Engine::Ref<Engine::Image> WeaponImage;
    Engine::Ref<Engine::Text> NameText;
    Engine::Ref<Engine::Text> LevelText;

    // Shows the weapon at its backpack level (0 is the first level).
    void SetWeapon(const WeaponItemDefinition& weapon, int32_t level);
};

} // namespace MainMenu
