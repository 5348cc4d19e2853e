#pragma once

#include "core/states/UIConnector.h"
#include "engine/math/Vector2.h"
#include "engine/object/EngineObject.h"
#include "utilities/animation/AnimationCurve.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Prefab;
class RectTransform;
class Sprite;
} // namespace Engine

namespace GameUI {
class ColorController;
class ColorRepeater;
} // namespace GameUI

class WeaponItemDefinition;

namespace MainMenu {

// The arena tab's view: one carousel of pages that shows either an arena (picture, name, gems,
// recommended weapon, lock) or one of the player's weapons, the start button, the arrows and the
// button back from the weapons to the arenas. A new page slides in while the old one slides out.
class ArenaSubstateConnector : public Common::Managers::States::UI::UIConnector {
public:
    struct StringToRectTransform {
        std::string name;
        Engine::Ref<Engine::RectTransform> rectTransform;
    };

    // The start button's colourings for an unlocked (and connected) arena and otherwise.
    std::shared_ptr<GameUI::ColorRepeater> ActiveButton;
    std::shared_ptr<GameUI::ColorRepeater> DisabledButton;
    Engine::Ref<Engine::Button> StartGameButton;
    Engine::Ref<GameUI::ColorController> StartGameButtonColor;
    Engine::Ref<Engine::Button> ExitArenaButton;
    Engine::Ref<Engine::Button> ArrowLeft;
    Engine::Ref<Engine::Button> ArrowRight;
    // The container of the arena pages; its width is the slide distance of both carousels.
    Engine::Ref<Engine::RectTransform> ArenaContent;
    // One arena page, carrying an ArenaSubstateArenaView.
    std::shared_ptr<Engine::Prefab> ArenaSelectionTemplate;
    // The container of the weapon pages and the weapon page, carrying a WeaponCard.
    Engine::Ref<Engine::GameObject> WeaponContent;
    std::shared_ptr<Engine::Prefab> WeaponCard;

    float AnimationSpeed = 2;
    Common::Behaviours::AnimationCurve AnimationCurve = Common::Behaviours::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Ref<Engine::RectTransform> oldArenaContent;
    Engine::Ref<Engine::RectTransform> newArenaContent;
    float LerpValue = 0;
    float TimeValue = 0;
    bool IsAnimating = false;
    // x: where the old page ends; y: where the new page starts (horizontal offsets).
    Engine::Vector2 ConnectorsDirections;

    // Set by the tab before Init, which binds them to the start, exit and arrow buttons.
    std::function<void()> OnStartGame;
    std::function<void()> OnArenaExit;
    std::function<void()> OnArrowChangeLeft;
    std::function<void()> OnArrowChangeRight;

    // The named containers of the tab's nested tabs.
    std::vector<StringToRectTransform> stringToRectTransforms;

    // Binds the four actions to their buttons (earlier listeners removed).
    void Init();
    // Slides in a new arena page and colours the start button for an unlocked or locked arena.
    void SetArena(std::shared_ptr<Engine::Sprite> sprite, const std::string& name, bool unlocked, bool latest,
                  const std::vector<std::shared_ptr<Engine::Sprite>>& gemsSprites,
                  std::shared_ptr<Engine::Sprite> weaponSprite, bool onLeft, int32_t trophiesRequired);
    // Slides in a new weapon page showing the weapon's card at its level.
    void SetWeapon(WeaponItemDefinition& weaponItem, bool onLeft);
    void ShowArenaView();
    void ShowWeaponView();
    // The start button can be pressed.
    void SetGameButtonActive(bool active);
    // The start button is coloured active or disabled.
    void SetStartGameActive(bool active);
    // The page sliding out is destroyed at once and the new page put in place.
    void ClearAnimation();
    // The named container, nullptr when none has that name.
    Engine::RectTransform* Container(const std::string& name) const;
    // The page shown (or sliding in) now.
    Engine::RectTransform* CurrentPage() const { return newArenaContent.Get(); }

protected:
    void Update() override;

private:
    // Makes the current page the old one and slides `page` in.
    void SlideIn(Engine::GameObject* page, bool onLeft);
};

} // namespace MainMenu
