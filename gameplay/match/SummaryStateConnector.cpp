/*
 * Fills and animates the end-of-match screen: gem rows become tiles laid out in a grid, player
 * data goes onto two cards, and a trophy change is counted out on this player's card. Both panels
 * go through Fill and share one tile list, so the panel a tile belongs to is found by walking up
 * its parents. Init hides the trophy counter and wires the menu button. AddCups then starts a
 * routine that holds until the waiting panel is gone or this player's card is filled.
 */
#include "gameplay/match/SummaryStateConnector.h"

#include "core/managers/Manager.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/crystals/gems/GemSpritesManager.h"
#include "gameplay/match/PlayerCardView.h"
#include "ui/widgets/ImageWithTextDisplay.h"
#include "utilities/extensions/ConversionExtensions.h"

#include <algorithm>
#include <cstdlib>

using Common::GameUI::ImageWithTextDisplay;
using Engine::GameObject;

namespace {

void SetActive(GameObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// The tile's own object right under the panel; null when the tile is not in that panel.
GameObject* TileUnder(GameObject* object, const GameObject* panel) {
    // The walk starts at the object itself, so a display on the tile's root and one nested deeper
    // in the template both lead to the same root. A null object skips the loop.
    for (GameObject* at = object; at; at = at->parent()) {
        if (at->parent() == panel) {
            return at;
        }
    }
    return nullptr;
}

// A negative value brings its own minus from to_string, so the flag adds just the plus. It follows
// the direction of the count, not the value, so a rising count ends on "+0" and a falling one on
// "0".
std::string Signed(bool plus, int value) {
    std::string text = std::to_string(value);
    if (plus) {
        text.insert(text.begin(), '+');
    }
    return text;
}

} // namespace

void SummaryStateConnector::Init() {
    if (Engine::Text* counter = cupsAdder.Get()) {
        counter->GetGameObject().SetActive(false);
    }
    if (Engine::Button* button = ToMenuButton.Get()) {
        // The lambda reads OnMenuButton when the button is pressed, so callbacks added after Init
        // run too.
        ResetListenersAndSetNew(*button, [this] { OnMenuButton.Invoke(); });
    }
}

void SummaryStateConnector::ShowEarnedCollection(std::span<const SummaryData> rows) {
    Fill(EarnedCollectionParent.Get(), rows);
}

void SummaryStateConnector::ShowOpponentCollection(std::span<const SummaryData> rows) {
    Fill(EarnedCollectionOpponent.Get(), rows);
}

void SummaryStateConnector::Fill(GameObject* panel, std::span<const SummaryData> rows) {
    if (!panel || !EarnedCollectionTemplate) {
        return;
    }
    // The panel's earlier tiles go first, so that a second showing (the screen back on top, a
    // second answer) lists each row once; the other panel's tiles stay.
    std::erase_if(EarnedCollectionItems, [panel](const Engine::Ref<ImageWithTextDisplay>& item) {
        ImageWithTextDisplay* tile = item.Get();
        if (!tile) {
            // A reference whose tile no longer exists is dropped here whichever panel it stood in.
            return true;
        }
        GameObject* root = TileUnder(tile->gameObject(), panel);
        if (!root) {
            return false;
        }
        // The whole tile goes, not just the object holding the display, which may sit deeper
        // inside it.
        Engine::Destroy(root);
        return true;
    });
    const auto* sprites = Common::Managers::Manager::Get<UI::GemSpritesManager>();
    const float width = Engine::GetRectTransform(panel)->sizeDelta().x;
    // A panel 600 wide with 120 spacing gives 5 columns; one narrower than a single spacing still
    // gets 1, which also keeps the modulo and the division below from dividing by zero.
    const int columns = std::max(1, static_cast<int>(width / TileSpacing.x));
    int placed = 0;
    for (const SummaryData& row : rows) {
        GameObject* tile = Engine::Instantiate(*EarnedCollectionTemplate, panel);
        // Rows of tiles from the panel's top left, in the rows' order.
        const int column = placed % columns;
        const int line = placed / columns;
        ++placed;
        Engine::GetRectTransform(tile)->SetAnchoredPosition(
            {(static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * TileSpacing.x,
             -static_cast<float>(line) * TileSpacing.y + TileTop});
        auto* display = tile->GetComponentInChildren<ImageWithTextDisplay>(true);
        if (!display) {
            continue;
        }
        EarnedCollectionItems.emplace_back(display);
        // Without a sprite manager the tile still shows its amount, with a null picture.
        display->SetUp(sprites ? sprites->GetSprite(row.SpriteIndex) : nullptr, std::to_string(row.Amount));
    }
}

void SummaryStateConnector::SetPlayerInfo(const PlayerInfo& info, const WeaponItemDefinition* weapon,
                                          const std::string& nickname,
                                          const std::shared_ptr<Engine::Sprite>& league) {
    PlayerCardView{PlayerNickname.Get(), PlayerWeaponCard.Get(), PlayerWeaponLevel.Get(), PlayerTrophies.Get(),
                   PlayerLeague.Get()}
        .Show(info, weapon, nickname, league);
    // Lets a waiting CupsChangeRoutine go on even while the waiting panel is still up.
    infoSet = true;
}

void SummaryStateConnector::SetOpponentInfo(const PlayerInfo& info, const WeaponItemDefinition* weapon,
                                            const std::string& nickname,
                                            const std::shared_ptr<Engine::Sprite>& league) {
    PlayerCardView{OpponentNickname.Get(), OpponentWeaponCard.Get(), OpponentWeaponLevel.Get(),
                   OpponentTrophies.Get(), OpponentLeague.Get()}
        .Show(info, weapon, nickname, league);
}

void SummaryStateConnector::SetWin(bool playerWon, const Engine::Color& glowColor, bool tie) {
    if (tie) {
        SetActive(PlayerWinner.Get(), false);
        SetActive(OpponentWinner.Get(), false);
    } else {
        SetActive(playerWon ? PlayerWinner.Get() : OpponentWinner.Get(), true);
    }
    if (Engine::Image* glow = BackgroundGlow.Get()) {
        glow->color = glowColor;
    }
}

void SummaryStateConnector::ShowSummary() {
    SetActive(WaitForOpponentDataPanel.Get(), false);
}

void SummaryStateConnector::HideSummary() {
    SetActive(WaitForOpponentDataPanel.Get(), true);
}

void SummaryStateConnector::AddCups(int change, const Engine::Color& textColor) {
    if (Engine::Text* counter = cupsAdder.Get()) {
        // Alpha 0 keeps the counter invisible until the routine has written the change into it and
        // raises alpha to 1.
        counter->color = Engine::Color(textColor.r, textColor.g, textColor.b, 0);
    }
    // The count starts from the number on the card at the moment of this call, not after the
    // routine's wait; a missing or unreadable text counts as 0.
    const int shown =
        ConversionExtensions::ToInt(PlayerTrophies.Get() ? PlayerTrophies.Get()->text : std::string(), 0);
    StartRoutine(CupsChangeRoutine(shown, change));
}

Engine::Routine SummaryStateConnector::CupsChangeRoutine(int startValue, int change) {
    co_await Engine::WaitUntil([this] {
        const GameObject* waiting = WaitForOpponentDataPanel.Get();
        return !waiting || !waiting->activeSelf() || infoSet;
    });
    // Taken before the loop, because change itself is counted towards 0 there.
    const int steps = std::abs(change);
    const bool up = change > 0;
    Engine::Text* counter = cupsAdder.Get();
    if (counter) {
        counter->text = Signed(up, change);
        // The counter starts transparent; this view has no animation to fade it in, so it is shown
        // at full strength.
        counter->color.a = 1;
        counter->GetGameObject().SetActive(true);
    }
    co_await Engine::WaitForSecondsRealtime(CupsStartDelay);
    int trophies = startValue;
    for (int i = 0; i < steps; ++i) {
        // With 1200 trophies and a change of 3, the card goes 1201, 1202, 1203 while the counter
        // goes from +3 to +2, +1, +0. A change of -2 gives 1199, 1198 beside -1, 0.
        trophies += up ? 1 : -1;
        change += up ? -1 : 1;
        // Both texts are fetched anew in each round, as either may have been destroyed during the
        // wait.
        SetViewText(PlayerTrophies.Get(), std::to_string(trophies));
        SetViewText(cupsAdder.Get(), Signed(up, change));
        co_await Engine::WaitForSecondsRealtime(CupsStepDelay);
    }
    if (Engine::Text* text = cupsAdder.Get()) {
        if (auto* animator = text->GetComponent<Engine::Animator>()) {
            animator->SetTrigger("Disable");
        } else {
            text->GetGameObject().SetActive(false);
        }
    }
}

void SummaryStateConnector::Clear() {
    for (auto it = EarnedCollectionItems.rbegin(); it != EarnedCollectionItems.rend();) {
        if (ImageWithTextDisplay* tile = it->Get()) {
            tile->GetGameObject().SetActive(false);
            ++it;
        } else {
            // Erasing through a reverse iterator needs the forward iterator of the same element,
            // which is next(it).base(). The result, turned back into a reverse iterator, points at
            // the element before the erased one, so the walk to the front skips nothing. Hidden
            // tiles stay listed, which lets the next Fill of their panel destroy them.
            it = decltype(it)(EarnedCollectionItems.erase(std::next(it).base()));
        }
    }
}
