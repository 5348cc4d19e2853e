#pragma once

#include "core/events/values/CallbackList.h"
#include "core/states/UIConnector.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/EngineObject.h"
#include "engine/routines/Routine.h"
#include "gameplay/content/PlayerInfo.h"
#include "gameplay/match/SummaryData.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class WeaponItemDefinition;
namespace Common::GameUI {
class ImageWithTextDisplay;
}
namespace Engine {
class Button;
class GameObject;
class Image;
class Prefab;
class Sprite;
class Text;
} // namespace Engine

// The summary screen's view: both players' cards, a panel of gem tiles for each, the panel shown
// while the opponent's rows are awaited, the winner badges, a background glow, the trophy counter
// and the button back to the menu.
class SummaryStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    // Seconds of real time before the counter starts, and between two of its steps.
    static constexpr double CupsStartDelay = 0.5;
    static constexpr double CupsStepDelay = 0.05;

    // Where the tiles go in a panel: the distance between two tiles, and the first row's height
    // above the panel's centre.
    Engine::Vector2 TileSpacing{120, 130};
    float TileTop = 0;

    Engine::Ref<Engine::GameObject> WaitForOpponentDataPanel;
    // One tile: a gem picture and its amount.
    std::shared_ptr<Engine::Prefab> EarnedCollectionTemplate;
    Engine::Ref<Engine::GameObject> EarnedCollectionParent;
    Engine::Ref<Engine::GameObject> EarnedCollectionOpponent;
    Engine::Ref<Engine::Button> ToMenuButton;
    Engine::Ref<Engine::Image> BackgroundGlow;
    Engine::Ref<Engine::Text> PlayerNickname;
    Engine::Ref<Engine::Image> PlayerWeaponCard;
    Engine::Ref<Engine::Text> PlayerTrophies;
    Engine::Ref<Engine::GameObject> PlayerWinner;
    Engine::Ref<Engine::Image> PlayerLeague;
    // The trophy counter.
    Engine::Ref<Engine::Text> cupsAdder;
    Engine::Ref<Engine::Text> PlayerWeaponLevel;
    Engine::Ref<Engine::Text> OpponentNickname;
    Engine::Ref<Engine::Image> OpponentWeaponCard;
    Engine::Ref<Engine::Text> OpponentTrophies;
    Engine::Ref<Engine::GameObject> OpponentWinner;
    Engine::Ref<Engine::Image> OpponentLeague;
    Engine::Ref<Engine::Text> OpponentWeaponLevel;
    // This player's card is filled.
    bool infoSet = false;
    // Run by the menu button.
    CallbackList<> OnMenuButton;
    // The tiles of both panels, in the order they were made.
    std::vector<Engine::Ref<Common::GameUI::ImageWithTextDisplay>> EarnedCollectionItems;

    // Hides the counter and makes the menu button run OnMenuButton.
    void Init();
    // Fills this player's panel with the rows, in place of the tiles it held.
    void ShowEarnedCollection(std::span<const SummaryData> rows);
    // Fills the opponent's panel with the rows, in place of the tiles it held.
    void ShowOpponentCollection(std::span<const SummaryData> rows);
    // A card: nickname, the weapon's picture, its level ("LVL {X}" with the level counted from 1),
    // the trophies and the league picture (none without a league).
    void SetPlayerInfo(const PlayerInfo& info, const WeaponItemDefinition* weapon,
                       const std::string& nickname, const std::shared_ptr<Engine::Sprite>& league);
    void SetOpponentInfo(const PlayerInfo& info, const WeaponItemDefinition* weapon,
                         const std::string& nickname, const std::shared_ptr<Engine::Sprite>& league);
    // A tie hides both badges; otherwise the winner's badge is shown (the other left as it is).
    // The glow takes the colour either way.
    void SetWin(bool playerWon, const Engine::Color& glowColor, bool tie);
    // Hides the waiting panel.
    void ShowSummary();
    // Shows the waiting panel.
    void HideSummary();
    // Counts the trophies shown on this player's card by `change`, one at a time, with the counter
    // in the colour's red, green and blue.
    void AddCups(int change, const Engine::Color& textColor);
    Engine::Routine CupsChangeRoutine(int startValue, int change);
    // Hides every tile that still exists, from the last made to the first, and forgets the others.
    void Clear();

private:
    void Fill(Engine::GameObject* panel, std::span<const SummaryData> rows);

};
