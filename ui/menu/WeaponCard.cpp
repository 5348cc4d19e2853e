#include "ui/menu/WeaponCard.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/content/weapons/DescriptionText.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "services/translations/TranslationsManager.h"

namespace MainMenu {

void WeaponCard::SetWeapon(const WeaponItemDefinition& weapon, int32_t level) {
    const auto& data = weapon.WeaponData();
    if (WeaponImage) {
        WeaponImage.Get()->sprite = data && data->Sprite() ? data->Sprite() : weapon.itemSprite;
    }
    if (NameText) {
        NameText.Get()->text = data ? data->Name() : weapon.id;
    }
    if (LevelText) {
        LevelText.Get()->text = Weapons::DescriptionText::Replace(
            Common::Managers::TranslationsManager::Translate("weapon.level", "LVL {X}"), "{X}", std::to_string(level + 1));
    }
}

} // namespace MainMenu
