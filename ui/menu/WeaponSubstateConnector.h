#pragma once

#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"
#include "engine/ui/UIEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Prefab;
class RectTransform;
class Text;
} // namespace Engine
namespace GameUI {
class ColorController;
class ColorRepeater;
} // namespace GameUI
class WeaponItemDefinition;

namespace MainMenu {

class WeaponCard;

// The weapons tab's view: a scrolling row of weapon cards and the upgrade panel over it, which
// compares a weapon's level with the next and holds the price on its upgrade button.
class WeaponSubstateConnector : public Common::Managers::States::UI::UIConnector {
public:
    // The row the cards go into (it grows with them) and the scrolling area showing it.
    Engine::Ref<Engine::RectTransform> ContentParent;
    Engine::Ref<Engine::RectTransform> Viewport;
    Engine::Ref<Engine::GameObject> UpgradePanel;
    Engine::Ref<Engine::Button> CloseUpgradeButton;
    Engine::Ref<Engine::Button> UpgradeButton;
    Engine::Ref<Engine::Text> UpgradeButtonTextSoft;
    Engine::Ref<WeaponCard> BeforeCard;
    Engine::Ref<WeaponCard> AfterCard;
    Engine::Ref<GameUI::ColorController> ButtonColorController;
    // Raised by the close button.
    Engine::UIEvent<> OnCloseUpgradeButton;
    // Position i: card i of the row.
    std::vector<Engine::Ref<WeaponCard>> WeaponCards;
    float CardSpacing = 14;

    // The close button raises OnCloseUpgradeButton.
    void Init();
    // Every card removed.
    void ClearAllChildren();
    // One more card at the end of the row.
    WeaponCard* CreateWeaponCard(const Engine::Prefab& cardTemplate);
    // Card `index` as an owned weapon at `level`, then its shard progress; as a locked weapon.
    void SetCard(size_t index, WeaponItemDefinition& weapon, int32_t level);
    void SetCard(size_t index, int32_t requiredShards, int32_t ownedShards, bool isMaxLevel, bool activeUpgradeButton,
                 std::function<void()> onUpgradeClicked);
    void SetCard(size_t index, WeaponItemDefinition& weapon);
    void ShowUpgrade(bool show);
    // The panel for the weapon: its level and the next, the price, and the button's colour (the
    // tab's for a price the player can pay, or for one it cannot).
    void SetUpgradePanel(WeaponItemDefinition& weapon, std::function<void()> onUpgradeClicked, int32_t requiredSoft,
                         std::shared_ptr<GameUI::ColorRepeater> colorRepeater);

private:
    WeaponCard* Card(size_t index) const;
    // Places the cards side by side, the row centred when it is narrower than the view.
    void LayOut();
};

} // namespace MainMenu
