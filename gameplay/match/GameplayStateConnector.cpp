/*
 * Switches the match screen between its pages by activating one page object and deactivating the
 * other four. The page setters go through Show, which walks the list from Pages; ActivePage walks
 * the same list to find the page that is on.
 */
#include "gameplay/match/GameplayStateConnector.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace States {

std::array<const Engine::Ref<Engine::GameObject>*, 5> GameplayStateConnector::Pages() const {
    // A page left out of this list would not be switched off by Show nor found by ActivePage.
    return {&BlackPage, &LoadingPage, &WaitingForOpponentPage, &CoundownForStart, &GamePage};
}

void GameplayStateConnector::Show(const Engine::Ref<Engine::GameObject>& page) {
    for (const auto* each : Pages()) {
        if (Engine::GameObject* object = each->Get()) {
            // Pages are told apart by the address of the member Ref, so Show needs the member
            // itself; a copy would match none and hide them all.
            object->SetActive(each == &page);
        }
    }
}

void GameplayStateConnector::SetArenaLoading(const std::shared_ptr<Engine::Sprite>& arenaSprite) {
    Show(LoadingPage);
    if (Engine::Image* image = _LoadingSprite.Get()) {
        image->sprite = arenaSprite;
    }
}

void GameplayStateConnector::SetWaitingForOpponent() {
    Show(WaitingForOpponentPage);
}

void GameplayStateConnector::SetCountdown() {
    Show(CoundownForStart);
}

void GameplayStateConnector::SetGame() {
    Show(GamePage);
}

void GameplayStateConnector::SetDefault() {
    Show(BlackPage);
}

void GameplayStateConnector::SetCountdownCount(int count) {
    if (Engine::Text* text = _CountDownText.Get()) {
        text->text = std::to_string(count);
    }
}

Engine::GameObject* GameplayStateConnector::ActivePage() const {
    for (const auto* each : Pages()) {
        if (each->Get() && each->Get()->activeSelf()) {
            return each->Get();
        }
    }
    return nullptr;
}

} // namespace States
