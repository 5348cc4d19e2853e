/*
 * Switches the parts of the popup's view on and off and lays out its row of pictures. Awake binds
 * the buttons and shows the normal content; the error methods then replace that content with their
 * own. The waiting overlay is switched independently of them.
 */
#include "ads/watchads/WatchXAdsPopUpStateConnector.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace States {

namespace {
// An unassigned or destroyed object is skipped, so a view may lack some of these parts.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* shown = object.Get()) {
        shown->SetActive(active);
    }
}
} // namespace

void WatchXAdsPopUpStateConnector::Awake() {
    if (Engine::Button* back = returnButton.Get()) {
        // The listener reads the action at click time, so the action can be assigned or replaced
        // after Awake; while it is empty, clicks do nothing.
        ResetListenersAndSetNew(*back, [this] {
            if (onReturnButtonClicked) {
                onReturnButtonClicked();
            }
        });
    }
    if (Engine::Button* unlock = unlockButton.Get()) {
        ResetListenersAndSetNew(*unlock, [this] {
            if (onUnlockButtonClicked) {
                onUnlockButtonClicked();
            }
        });
    }
    SetActive(NormalModeContent, true);
    SetActive(InternetModeContent, false);
    SetActive(AdErrorModeContent, false);
    SetActive(NoAdModeContent, false);
}

void WatchXAdsPopUpStateConnector::SetSprites(const std::vector<std::shared_ptr<Engine::Sprite>>& sprites) {
    Engine::GameObject* row = spritesToUnlockContaincer.Get();
    if (!row) {
        return;
    }
    row->SetActive(true);
    // Goes from the last child to the first, so removing one can't shift the indices still to be
    // visited.
    for (int child = row->childCount() - 1; child >= 0; --child) {
        Engine::Destroy(row->GetChild(child));
    }
    if (!spritesToUnlockTemplate) {
        return;
    }
    // Centres the row about zero: three pictures at spacing 130 start at -130 and stand at -130, 0
    // and 130. The empty case is separate because size() - 1 would wrap around.
    const float first = -0.5f * pictureSpacing * static_cast<float>(sprites.empty() ? 0 : sprites.size() - 1);
    for (size_t index = 0; index < sprites.size(); ++index) {
        Engine::GameObject* picture = Engine::Instantiate(*spritesToUnlockTemplate, row);
        if (Engine::RectTransform* rect = Engine::GetRectTransform(picture)) {
            rect->SetAnchoredPosition({first + pictureSpacing * static_cast<float>(index), 0});
        }
        // The argument lets the search include inactive children.
        if (auto* image = picture->GetComponentInChildren<Engine::Image>(true)) {
            image->sprite = sprites[index];
        }
    }
}

void WatchXAdsPopUpStateConnector::HideSprites() {
    SetActive(spritesToUnlockContaincer, false);
}

// The watch button is hidden by itself, so it goes even if it lies outside the normal content.
// Only Awake turns that content on again.
void WatchXAdsPopUpStateConnector::EnterNoNormalMode() {
    if (Engine::Button* unlock = unlockButton.Get()) {
        unlock->gameObject()->SetActive(false);
    }
    SetActive(NormalModeContent, false);
}

void WatchXAdsPopUpStateConnector::AdError() {
    EnterNoNormalMode();
    SetActive(AdErrorModeContent, true);
}

void WatchXAdsPopUpStateConnector::InternetError() {
    EnterNoNormalMode();
    SetActive(InternetModeContent, true);
}

void WatchXAdsPopUpStateConnector::NoAdError() {
    EnterNoNormalMode();
    SetActive(NoAdModeContent, true);
}

void WatchXAdsPopUpStateConnector::ShowWaiting(bool waiting) {
    SetActive(waitingOverlayObject, waiting);
}

} // namespace States
