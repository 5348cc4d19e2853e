/*
 * Creates a page for each arena or weapon shown and slides it in while the previous page slides
 * out. At most two pages are tracked, the new one and the old one, and arena and weapon pages
 * share those two slots, so changing step slides like changing arena. Init wires the buttons to
 * the handlers the owner has set, and Update moves the pages and destroys the old one.
 */
#include "ui/menu/ArenaSubstateConnector.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "ui/colors/ColorController.h"
#include "ui/menu/ArenaSubstateArenaView.h"
#include "ui/menu/WeaponCard.h"

namespace MainMenu {

namespace {

void SetPageX(Engine::RectTransform* page, float x) {
    if (page) {
        page->SetAnchoredPosition({x, page->anchoredPosition().y});
    }
}

// A missing button or an empty handler is passed over, leaving that button's listeners as they
// were.
void Bind(const Engine::Ref<Engine::Button>& button, const std::function<void()>& action) {
    if (button && action) {
        Common::Managers::States::UI::UIConnector::ResetListenersAndSetNew(*button.Get(), action);
    }
}

} // namespace

void ArenaSubstateConnector::Init() {
    Bind(StartGameButton, OnStartGame);
    Bind(ExitArenaButton, OnArenaExit);
    Bind(ArrowLeft, OnArrowChangeLeft);
    Bind(ArrowRight, OnArrowChangeRight);
}

void ArenaSubstateConnector::SetArena(std::shared_ptr<Engine::Sprite> sprite, const std::string& name, bool unlocked,
                                      bool latest, const std::vector<std::shared_ptr<Engine::Sprite>>& gemsSprites,
                                      std::shared_ptr<Engine::Sprite> weaponSprite, bool onLeft,
                                      int32_t trophiesRequired) {
    if (!ArenaSelectionTemplate || !ArenaContent) {
        return;
    }
    Engine::GameObject* page = Engine::Instantiate(*ArenaSelectionTemplate, ArenaContent.Get()->gameObject());
    if (auto* view = page->GetComponent<ArenaSubstateArenaView>()) {
        view->SetArena(std::move(sprite), name, unlocked, latest, gemsSprites, std::move(weaponSprite),
                       trophiesRequired);
    }
    // Sets just the button's colour; whether it can be pressed is set separately through
    // SetGameButtonActive.
    SetStartGameActive(unlocked);
    SlideIn(page, onLeft);
}

void ArenaSubstateConnector::SetWeapon(WeaponItemDefinition& weaponItem, bool onLeft) {
    if (!WeaponCard || !WeaponContent) {
        return;
    }
    Engine::GameObject* page = Engine::Instantiate(*WeaponCard, WeaponContent.Get());
    if (auto* card = page->GetComponentInChildren<MainMenu::WeaponCard>(true)) {
        card->SetData(weaponItem, weaponItem.level);
    }
    SlideIn(page, onLeft);
}

void ArenaSubstateConnector::SlideIn(Engine::GameObject* page, bool onLeft) {
    // Run first so that a slide still going on is finished: its outgoing page is destroyed and its
    // incoming page settles at 0, ready to become the old page.
    ClearAnimation();
    oldArenaContent = newArenaContent;
    newArenaContent = Engine::GetRectTransform(page);
    // The very first page has nothing to replace and appears in place without sliding.
    if (!oldArenaContent) {
        IsAnimating = false;
        SetPageX(newArenaContent.Get(), 0);
        return;
    }
    LerpValue = 0;
    TimeValue = 0;
    IsAnimating = true;
    const float width = ArenaContent ? ArenaContent.Get()->rect().width : 0;
    // x is where the old page ends and y is where the new one starts. With a width of 1000 and
    // onLeft, the old page goes from 0 to -1000 and the new one from 1000 to 0.
    ConnectorsDirections = onLeft ? Engine::Vector2{-width, width} : Engine::Vector2{width, -width};
    SetPageX(oldArenaContent.Get(), 0);
    // Placed at its starting side at once, so it does not show over the old page before the next
    // Update.
    SetPageX(newArenaContent.Get(), ConnectorsDirections.y);
}

void ArenaSubstateConnector::Update() {
    if (IsAnimating) {
        if (!oldArenaContent) {
            // The page sliding out went first: the new one is put in place.
            IsAnimating = false;
            SetPageX(newArenaContent.Get(), 0);
            return;
        }
        TimeValue += Engine::Time::deltaTime();
        LerpValue = AnimationCurve.Evaluate(TimeValue * AnimationSpeed);
        // The curve's value, not the elapsed time, ends the slide, so the curve has to reach 1.
        // Capping at 1 lands both pages exactly on their end positions.
        if (LerpValue >= 1) {
            LerpValue = 1;
            IsAnimating = false;
        }
        SetPageX(oldArenaContent.Get(), Engine::Mathf::LerpUnclamped(0, ConnectorsDirections.x, LerpValue));
        SetPageX(newArenaContent.Get(), Engine::Mathf::LerpUnclamped(ConnectorsDirections.y, 0, LerpValue));
    } else if (oldArenaContent) {
        ClearAnimation();
    }
}

void ArenaSubstateConnector::ClearAnimation() {
    if (Engine::RectTransform* old = oldArenaContent.Get()) {
        Engine::Destroy(old->gameObject());
    }
    // Emptied right away, so neither Update nor the next SlideIn takes the destroyed page for a
    // live one.
    oldArenaContent.Reset();
    // A slide cut short leaves the new page in place, not where it started.
    if (IsAnimating) {
        IsAnimating = false;
        SetPageX(newArenaContent.Get(), 0);
    }
}

// Switching steps just hides or shows the exit button; the page itself changes through SetArena or
// SetWeapon.
void ArenaSubstateConnector::ShowArenaView() {
    if (ExitArenaButton) {
        ExitArenaButton.Get()->gameObject()->SetActive(false);
    }
}

void ArenaSubstateConnector::ShowWeaponView() {
    if (ExitArenaButton) {
        ExitArenaButton.Get()->gameObject()->SetActive(true);
    }
}

void ArenaSubstateConnector::SetGameButtonActive(bool active) {
    if (StartGameButton) {
        StartGameButton.Get()->SetInteractable(active);
    }
}

// Changes the look without affecting whether the button can be pressed, so a press while
// disconnected still reaches the owner, which answers with a message.
void ArenaSubstateConnector::SetStartGameActive(bool active) {
    if (GameUI::ColorController* color = StartGameButtonColor.Get()) {
        color->repeater = active ? ActiveButton : DisabledButton;
        color->UpdateColor();
    }
}

// The first entry with exactly this name wins. An unknown name gives null, which the caller has to
// check.
Engine::RectTransform* ArenaSubstateConnector::Container(const std::string& name) const {
    for (const auto& entry : stringToRectTransforms) {
        if (entry.name == name) {
            return entry.rectTransform.Get();
        }
    }
    return nullptr;
}

} // namespace MainMenu
