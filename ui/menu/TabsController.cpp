/*
 * Lays out a row of tab elements and animates their widths. Init collects the elements and must
 * run before a tab is selected, since the other methods work on that list. GetLeftSpace works out
 * the width share a filling element may take, SelectTab hands it to the chosen element, and Update
 * then advances the elements and places them anew each frame.
 */
#include "ui/menu/TabsController.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "ui/menu/TabElement.h"

namespace MainMenu {

Engine::RectTransform* TabsController::rectTransform() const {
    return Engine::GetRectTransform(gameObject());
}

float TabsController::Width() const {
    const Engine::RectTransform* rectangle = rectTransform();
    return rectangle ? rectangle->rect().width : 0;
}

float TabsController::Height() const {
    const Engine::RectTransform* rectangle = rectTransform();
    return rectangle ? rectangle->rect().height : 0;
}

void TabsController::Init(int selectIndex) {
    tabElements_.clear();
    for (TabElement* element : gameObject()->GetComponentsInChildren<TabElement>(true)) {
        if (!element->destroyed()) {
            tabElements_.emplace_back(element);
        }
    }
    // The flag is set before GetLeftSpace runs, because a filling element's minimum is not
    // deducted there. An index out of range leaves the flags as they are.
    if (selectIndex >= 0 && static_cast<size_t>(selectIndex) < tabElements_.size()) {
        tabElements_[selectIndex].Get()->FillSpace = true;
    }
    const float free = GetLeftSpace();
    for (const auto& element : tabElements_) {
        // -1 tells an element that it has no free width to fill.
        element.Get()->Init(element.Get()->FillSpace ? free : -1);
    }
    RefreshPositions();
}

void TabsController::SelectTab(TabElement* tabElement) {
    for (const auto& element : tabElements_) {
        if (TabElement* live = element.Get()) {
            live->Hide();
        }
    }
    // Null leaves the whole bar with no tab shown.
    if (tabElement) {
        tabElement->Show(GetLeftSpace());
    }
}

float TabsController::GetLeftSpace() const {
    const float width = Width();
    float left = 1;
    for (size_t i = 0; i < tabElements_.size(); ++i) {
        const TabElement* element = tabElements_[i].Get();
        if (!element) {
            continue;
        }
        // deadZone is in bar units and the sum is in shares of the width, hence the division; a
        // bar without width counts no overlap. With width 1000, deadZone 20, two minimums of 0.2
        // and the last element filling, the result is 1 + 2 * (0.02 - 0.2) = 0.64.
        const float overlap = width > 0 ? element->deadZone / width : 0;
        if (!element->FillSpace) {
            left += overlap - element->minFixedSize;
        } else if (i + 1 < tabElements_.size()) {
            left += overlap;
        }
    }
    return left;
}

void TabsController::Update() {
    const float width = Width();
    // At the default speed of 2, a step total of 1 is reached in half a second.
    const float step = Engine::Time::deltaTime() * AnimationSpeed;
    for (const auto& element : tabElements_) {
        if (TabElement* live = element.Get()) {
            live->Animate(step, animationCurve, width);
        }
    }
    RefreshPositions();
}

void TabsController::RefreshPositions() {
    const float width = Width();
    const float height = Height();
    float x = 0;
    for (const auto& element : tabElements_) {
        TabElement* live = element.Get();
        Engine::RectTransform* rectangle = live ? Engine::GetRectTransform(live->gameObject()) : nullptr;
        if (!rectangle) {
            continue;
        }
        // Pivot and anchors at the top left make x the element's left edge.
        rectangle->SetPivot({0, 1});
        rectangle->SetAnchorMin({0, 1});
        rectangle->SetAnchorMax({0, 1});
        rectangle->SetAnchoredPosition({x, 0});
        rectangle->SetSizeDelta({width * live->FixedSize(), height});
        // The next element starts deadZone before this one's end: with width 1000, share 0.2 and
        // deadZone 20 it starts at 180.
        x += width * live->FixedSize() - live->deadZone;
    }
}

} // namespace MainMenu
