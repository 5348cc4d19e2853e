#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "utilities/animation/AnimationCurve.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace Engine
namespace UI {
class DynamicColor;
}

class ReferenceValue;
class WeaponItemDefinition;

namespace MainMenu {

// A weapon's card (the weapons tab, the arena tab's weapon page, both sides of the upgrade
// panel): picture, translated name, level (counted from 1), strength and speed bars with the
// level's description, the rarity's colour, and at the bottom either the shard progress towards
// the next level with the upgrade button, or the lock of a weapon not owned yet.
class WeaponCard : public Engine::Component {
public:
    // The registry's backpack reference; found by name when empty.
    std::shared_ptr<ReferenceValue> BackpackReference;
    Engine::Ref<Engine::Image> WeaponImage;
    Engine::Ref<Engine::Text> NameText;
    Engine::Ref<Engine::Text> LevelText;
    Engine::Ref<Engine::Text> RequiredShardsText;
    Engine::Ref<Engine::Text> StrengthTextUpgrade;
    Engine::Ref<Engine::Text> SpeedTextUpgrade;
    Engine::Ref<Engine::Text> DescriptionText;
    // The bottom part (shards or lock) and the shard progress within it.
    Engine::Ref<Engine::GameObject> UpgradePanel;
    Engine::Ref<Engine::GameObject> ShardsReqPanel;
    // Filled images.
    Engine::Ref<Engine::Image> FillShards;
    Engine::Ref<Engine::Image> StrengthImage;
    Engine::Ref<Engine::Image> StrengthUpgrade;
    Engine::Ref<Engine::Image> SpeedImage;
    Engine::Ref<Engine::Image> SpeedUpgrade;
    Engine::Ref<Engine::Button> UpgradeButton;
    // Over the shard progress, and over the whole card: they tell how to get shards or the weapon.
    Engine::Ref<Engine::Button> ToastButton;
    Engine::Ref<Engine::Button> ToastCard;
    // Take the rarity's colour.
    std::vector<Engine::Ref<UI::DynamicColor>> ColorsToChange;
    std::vector<Engine::Ref<Engine::GameObject>> HideWhenLocked;
    std::vector<Engine::Ref<Engine::GameObject>> ShowWhenLocked;
    // The bars' fill as a function of the figure over its maximum.
    Common::Behaviours::AnimationCurve StrengthScaleCurve = Common::Behaviours::AnimationCurve::Linear(0, 0, 1, 1);
    Common::Behaviours::AnimationCurve SpeedScaleCurve = Common::Behaviours::AnimationCurve::Linear(0, 0, 1, 1);
    float MaxStrength = 50;
    float MaxSpeed = 2.5f;

    // The owned form at the backpack's level / at `level` (0 is the first level).
    void SetData(WeaponItemDefinition& weapon);
    void SetData(WeaponItemDefinition& weapon, int32_t level);
    // The next level compared with the current one: the level after the backpack's / after `level`.
    void SetDataUpgrade(WeaponItemDefinition& weapon);
    void SetDataUpgrade(WeaponItemDefinition& weapon, int32_t level, int32_t nextLevel);
    // A weapon not owned yet: greyed, "LOCKED", the first level's figures; a tap tells how to get it.
    void SetDataLocked(WeaponItemDefinition& weapon);
    // The shard progress towards the next level, or "MAX LEVEL"; the upgrade button (running
    // onUpgradeClicked) replaces the progress when the upgrade can be paid in shards.
    void SetData(int32_t requiredShards, int32_t ownedShards, bool isMaxLevel, bool activeUpgradeButton,
                 std::function<void()> onUpgradeClicked);
    void SetStats(WeaponItemDefinition& weapon, int32_t level);
    // The bars of `level` with the gain over `prevLevel` beside them.
    void SetStatsUpgrade(WeaponItemDefinition& weapon, int32_t level, int32_t prevLevel);
    void SetColor(const WeaponItemDefinition& weapon);

    // "+{0:f0}%": the gain of `next` over `current` in whole percent.
    static std::string GainText(float current, float next);

private:
    void SetHeader(WeaponItemDefinition& weapon, int32_t shownLevel);
    void SetLocked(bool locked);
    int32_t BackpackLevel(const WeaponItemDefinition& weapon);
};

} // namespace MainMenu
