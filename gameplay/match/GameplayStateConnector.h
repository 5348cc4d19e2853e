#pragma once

#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"

#include <array>
#include <memory>

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace States {

// The gameplay screen's view: five full-screen pages of which one is shown at a time (black,
// loading with the arena's picture, waiting for the opponent, the countdown, the in-game page).
class GameplayStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    Engine::Ref<Engine::GameObject> BlackPage;
    Engine::Ref<Engine::GameObject> LoadingPage;
    Engine::Ref<Engine::GameObject> WaitingForOpponentPage;
    Engine::Ref<Engine::GameObject> CoundownForStart;
    Engine::Ref<Engine::GameObject> GamePage;
    // Shows the arena's picture on the loading page.
    Engine::Ref<Engine::Image> _LoadingSprite;
    Engine::Ref<Engine::Text> _CountDownText;

    // The loading page, with the arena's picture.
    void SetArenaLoading(const std::shared_ptr<Engine::Sprite>& arenaSprite);
    void SetWaitingForOpponent();
    void SetCountdown();
    void SetGame();
    void SetDefault();
    // The count in decimal on the countdown page; the page shown does not change.
    void SetCountdownCount(int count);

    // The page shown now; null before the first page operation.
    Engine::GameObject* ActivePage() const;

private:
    std::array<const Engine::Ref<Engine::GameObject>*, 5> Pages() const;
    void Show(const Engine::Ref<Engine::GameObject>& page);
};

} // namespace States
