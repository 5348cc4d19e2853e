#pragma once

#include "core/events/values/CallbackList.h"
#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"
#include "gameplay/content/PlayerInfo.h"

#include <memory>
#include <string>

class WeaponItemDefinition;
namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Multi {

// The matchmaking screen's view: the arena's name and picture, the player's card and the
// opponent's (a made-up one until the real one is known), and the cancel button.
class MatchmakingStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    // One card's widgets.
    struct Card {
        Engine::Ref<Engine::Text> Nickname;
        Engine::Ref<Engine::Text> Trophies;
        Engine::Ref<Engine::Text> WeaponLevel;
        Engine::Ref<Engine::Image> WeaponCard;
        Engine::Ref<Engine::Image> League;
    };

    Engine::Ref<Engine::Text> ArenaName;
    Engine::Ref<Engine::Image> ArenaBackground;
    Card Player;
    Card Opponent;
    Engine::Ref<Engine::Button> CancelButton;
    // Run by the cancel button.
    CallbackList<> OnCancelClicked;

    // The cancel button's only click action becomes running OnCancelClicked.
    void Init();
    void SetBackground(const std::string& arenaName, const std::shared_ptr<Engine::Sprite>& arenaPicture);
    // A card: the nickname, the weapon's picture, the trophies, the level ("LVL {X}" with the level
    // counted from 1) and the league picture of the card's tier (none without a league).
    void SetPlayerInfo(const PlayerInfo& info, const WeaponItemDefinition* weapon, const std::string& nickname);
    void SetOpponentInfo(const PlayerInfo& info, const WeaponItemDefinition* weapon, const std::string& nickname);

private:
    static void SetCard(const Card& card, const PlayerInfo& info, const WeaponItemDefinition* weapon,
                        const std::string& nickname);
};

} // namespace Multi
