#include "multiplayer/matchmaking/MatchmakingStateConnector.h"

#include "core/managers/Manager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "gameplay/weapons/DescriptionText.h"
#include "services/rankings/RankingsManager.h"
#include "services/translations/TranslationsManager.h"

namespace Multi {

namespace {

void SetText(Engine::Text* label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

void SetSprite(Engine::Image* image, std::shared_ptr<Engine::Sprite> sprite) {
    if (image) {
        image->sprite = std::move(sprite);
    }
}

} // namespace

void MatchmakingStateConnector::Init() {
    if (Engine::Button* button = CancelButton.Get()) {
        ResetListenersAndSetNew(*button, [this] { OnCancelClicked.Invoke(); });
    }
}

void MatchmakingStateConnector::SetBackground(const std::string& arenaName,
                                              const std::shared_ptr<Engine::Sprite>& arenaPicture) {
    SetText(ArenaName.Get(), arenaName);
    SetSprite(ArenaBackground.Get(), arenaPicture);
}

void MatchmakingStateConnector::SetPlayerInfo(const PlayerInfo& info, const WeaponItemDefinition* weapon,
                                              const std::string& nickname) {
    SetCard(Player, info, weapon, nickname);
}

void MatchmakingStateConnector::SetOpponentInfo(const PlayerInfo& info, const WeaponItemDefinition* weapon,
                                                const std::string& nickname) {
    SetCard(Opponent, info, weapon, nickname);
}

void MatchmakingStateConnector::SetCard(const Card& card, const PlayerInfo& info, const WeaponItemDefinition* weapon,
                                        const std::string& nickname) {
    SetText(card.Nickname.Get(), nickname);
    SetSprite(card.WeaponCard.Get(), weapon ? weapon->itemSprite : nullptr);
    SetText(card.Trophies.Get(), std::to_string(info.Trophies()));
    const std::string level = Common::Managers::TranslationsManager::Translate("weapon.level", "LVL {X}");
    SetText(card.WeaponLevel.Get(), Weapons::DescriptionText::Replace(level, "{X}", std::to_string(info.WeaponLevel() + 1)));
    auto* rankings = Common::Managers::Manager::Get<Rankings::RankingsManager>();
    SetSprite(card.League.Get(), rankings ? rankings->GetLeagueSprite(info.GlobalTier()) : nullptr);
}

} // namespace Multi
