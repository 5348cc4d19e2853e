#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Image;
class Prefab;
class RectTransform;
class Sprite;
class Text;
} // namespace Engine

namespace MainMenu {

// One page of the arena carousel: the arena's picture and name, the gem colours that drop there,
// the recommended weapon, the trophy mark of the highest unlocked arena, and the lock with the
// trophies it asks for.
class ArenaSubstateArenaView : public Engine::Component {
public:
    static constexpr float GemSpacing = 8;

    Engine::Ref<Engine::Image> ArenaImage;
    Engine::Ref<Engine::Text> ArenaNameText;
    // One gem icon; its first image takes the gem's picture.
    std::shared_ptr<Engine::Prefab> GemImageTemplate;
    Engine::Ref<Engine::RectTransform> GemsParent;
    // The "and others" label kept second among the gem icons.
    Engine::Ref<Engine::GameObject> othersText;
    Engine::Ref<Engine::Image> RecomendedWeaponImage;
    Engine::Ref<Engine::GameObject> Trophy;
    Engine::Ref<Engine::GameObject> LockedOverlay;
    Engine::Ref<Engine::Text> requiredTrophiesText;

    void SetArena(std::shared_ptr<Engine::Sprite> sprite, const std::string& name, bool unlocked, bool isLatest,
                  const std::vector<std::shared_ptr<Engine::Sprite>>& gemsSprites,
                  std::shared_ptr<Engine::Sprite> weaponSprite, int32_t requiredTrophies);
    // One icon a picture under GemsParent, then the others label moved to sibling position 1;
    // the row is laid out from the left in sibling order.
    void ShowGems(const std::vector<std::shared_ptr<Engine::Sprite>>& gemsSprites);
};

} // namespace MainMenu
