#pragma once

#include "gameplay/content/PlayerInfo.h"

#include <memory>
#include <string>

class WeaponItemDefinition;
namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

// The labels and pictures of a screen that show one player's card: the nickname, the weapon's
// picture and level, the trophies and the league. Any of them may be missing from a view.
struct PlayerCardView {
    Engine::Text* nickname = nullptr;
    Engine::Image* weaponCard = nullptr;
    Engine::Text* weaponLevel = nullptr;
    Engine::Text* trophies = nullptr;
    Engine::Image* league = nullptr;

    void Show(const PlayerInfo& info, const WeaponItemDefinition* weapon, const std::string& playerNickname,
              std::shared_ptr<Engine::Sprite> leagueSprite) const;
};

// A label's text and an image's picture, set when the view has them.
void SetViewText(Engine::Text* label, const std::string& text);
void SetViewSprite(Engine::Image* image, std::shared_ptr<Engine::Sprite> sprite);
