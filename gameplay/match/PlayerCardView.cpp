/*
 * Fills one player's card from the card record, weapon, nickname and league picture, through two
 * setters that skip a missing label or image.
 */
#include "gameplay/match/PlayerCardView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/content/weapons/DescriptionText.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "services/translations/TranslationsManager.h"

void SetViewText(Engine::Text* label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

void SetViewSprite(Engine::Image* image, std::shared_ptr<Engine::Sprite> sprite) {
    if (image) {
        image->sprite = std::move(sprite);
    }
}

void PlayerCardView::Show(const PlayerInfo& info, const WeaponItemDefinition* weapon,
                          const std::string& playerNickname, std::shared_ptr<Engine::Sprite> leagueSprite) const {
    SetViewText(nickname, playerNickname);
    // A null weapon clears the picture, so no earlier player's weapon stays on the card.
    SetViewSprite(weaponCard, weapon ? weapon->itemSprite : nullptr);
    const std::string level = Common::Managers::TranslationsManager::Translate("weapon.level", "LVL {X}");
    // The level is shown one higher than it is stored: a stored 4 in "LVL {X}" reads "LVL 5".
    SetViewText(weaponLevel, Weapons::DescriptionText::Replace(level, "{X}", std::to_string(info.WeaponLevel() + 1)));
    SetViewText(trophies, std::to_string(info.Trophies()));
    SetViewSprite(league, std::move(leagueSprite));
}
