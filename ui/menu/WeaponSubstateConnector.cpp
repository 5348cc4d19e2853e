/*
 * Keeps the row of weapon cards and the upgrade panel of the weapons tab in step with what its
 * caller passes in. Cards are appended one at a time by CreateWeaponCard, which lays the whole row
 * out again, and are then filled by index through the SetCard overloads, so a card must be created
 * before it is filled. The panel is one reused set of widgets: SetUpgradePanel fills it for a
 * weapon and ShowUpgrade only switches it on or off. Scene references are checked before use, and
 * a missing one skips just its own part.
 */
#include "ui/menu/WeaponSubstateConnector.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "ui/colors/ColorController.h"
#include "ui/menu/WeaponCard.h"

#include <algorithm>

namespace MainMenu {

// The button only raises the event. Hiding the panel is left to whoever listens, so the panel
// stays open without a listener.
void WeaponSubstateConnector::Init() {
    if (Engine::Button* close = CloseUpgradeButton.Get()) {
        ResetListenersAndSetNew(*close, [this] { OnCloseUpgradeButton.Invoke(); });
    }
}

// The list is emptied before the objects are destroyed, so no index leads to a card on its way
// out. Counting down keeps the remaining child indexes valid even if a child leaves the row at
// once.
void WeaponSubstateConnector::ClearAllChildren() {
    WeaponCards.clear();
    if (Engine::RectTransform* content = ContentParent.Get()) {
        Engine::GameObject* row = content->gameObject();
        for (int i = row->childCount() - 1; i >= 0; --i) {
            Engine::Destroy(row->GetChild(i));
        }
    }
}

WeaponCard* WeaponSubstateConnector::CreateWeaponCard(const Engine::Prefab& cardTemplate) {
    Engine::RectTransform* content = ContentParent.Get();
    if (!content) {
        return nullptr;
    }
    Engine::GameObject* made = Engine::Instantiate(cardTemplate, content->gameObject());
    WeaponCard* card = made->GetComponentInChildren<WeaponCard>(true);
    // The entry is added even when no WeaponCard was found, so indexes keep matching the order of
    // creation. Card and LayOut pass over an empty entry.
    WeaponCards.emplace_back(card);
    LayOut();
    return card;
}

// Offsets are measured from the row's centre. Three cards 200 wide with a spacing of 14 make 628;
// in a view of 1000 the row is 1000 wide, x starts at -314 and the cards land at -214, 0 and 214.
// With 1400 of cards the row is 1400 wide and moves right by 200, which brings its left edge to
// the view's.
void WeaponSubstateConnector::LayOut() {
    Engine::RectTransform* content = ContentParent.Get();
    if (!content) {
        return;
    }
    float width = 0;
    float height = 0;
    for (const auto& card : WeaponCards) {
        if (const WeaponCard* found = card.Get()) {
            const Engine::Rect rect = Engine::GetRectTransform(found->gameObject())->rect();
            // The spacing is counted from the second card on, so there is none at either end.
            width += rect.width + (width > 0 ? CardSpacing : 0);
            height = std::max(height, rect.height);
        }
    }
    const Engine::RectTransform* view = Viewport.Get();
    // Without a viewport the cards' own width stands in, which makes the shift zero.
    const float viewWidth = view ? view->rect().width : width;
    const float shown = std::max(width, viewWidth);
    content->SetSizeDelta({shown, std::max(height, content->sizeDelta().y)});
    // A row wider than the view starts at its left end.
    content->SetAnchoredPosition({(shown - viewWidth) / 2, content->anchoredPosition().y});
    float x = (shown - width) / 2 - shown / 2;
    for (const auto& card : WeaponCards) {
        if (WeaponCard* found = card.Get()) {
            Engine::RectTransform* rect = Engine::GetRectTransform(found->gameObject());
            rect->SetAnchoredPosition({x + rect->rect().width / 2, 0});
            x += rect->rect().width + CardSpacing;
        }
    }
}

// An index past the end gives null, and the SetCard overloads then do nothing.
WeaponCard* WeaponSubstateConnector::Card(size_t index) const {
    return index < WeaponCards.size() ? WeaponCards[index].Get() : nullptr;
}

void WeaponSubstateConnector::SetCard(size_t index, WeaponItemDefinition& weapon, int32_t level) {
    if (WeaponCard* card = Card(index)) {
        card->SetData(weapon, level);
    }
}

void WeaponSubstateConnector::SetCard(size_t index, int32_t requiredShards, int32_t ownedShards, bool isMaxLevel,
                                      bool activeUpgradeButton, std::function<void()> onUpgradeClicked) {
    if (WeaponCard* card = Card(index)) {
        card->SetData(requiredShards, ownedShards, isMaxLevel, activeUpgradeButton, std::move(onUpgradeClicked));
    }
}

void WeaponSubstateConnector::SetCard(size_t index, WeaponItemDefinition& weapon) {
    if (WeaponCard* card = Card(index)) {
        card->SetDataLocked(weapon);
    }
}

void WeaponSubstateConnector::ShowUpgrade(bool show) {
    if (Engine::GameObject* panel = UpgradePanel.Get()) {
        panel->SetActive(show);
    }
}

void WeaponSubstateConnector::SetUpgradePanel(WeaponItemDefinition& weapon, std::function<void()> onUpgradeClicked,
                                              int32_t requiredSoft,
                                              std::shared_ptr<GameUI::ColorRepeater> colorRepeater) {
    if (WeaponCard* before = BeforeCard.Get()) {
        before->SetData(weapon);
    }
    if (WeaponCard* after = AfterCard.Get()) {
        after->SetDataUpgrade(weapon);
    }
    if (Engine::Button* button = UpgradeButton.Get()) {
        ResetListenersAndSetNew(*button, std::move(onUpgradeClicked));
    }
    if (Engine::Text* price = UpgradeButtonTextSoft.Get()) {
        price->text = std::to_string(requiredSoft);
    }
    if (GameUI::ColorController* color = ButtonColorController.Get()) {
        // The repeater must be in place before UpdateColor, or the button would be refreshed with
        // the previous weapon's colour.
        color->repeater = std::move(colorRepeater);
        color->UpdateColor();
    }
}

} // namespace MainMenu
