/*
 * Polls the keyboard and touches every frame and turns a shortcut or swipe into one language
 * download on the TranslationsManager. The swipe state lives in two fields: the finger's last
 * position, and the id of the finger that has already switched.
 */
#include "devtools/testtools/TranslationsSwapperController.h"

#include "devtools/developermode/DeveloperModeBehaviour.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "services/translations/TranslationsManager.h"

namespace Common::Behaviours {

bool TranslationsSwapperController::FindTranslations() {
    // One failed search is final: warned_ stops further lookups, so the warning is not repeated
    // every frame.
    if (translations_ == nullptr && !warned_) {
        translations_ = gameObject()->GetComponent<Common::Managers::TranslationsManager>();
        if (translations_ == nullptr) {
            warned_ = true;
            Engine::Log::Warning("TranslationsSwapperController: no TranslationsManager on \"" +
                                 gameObject()->GetName() + "\", languages cannot be switched");
        }
    }
    return translations_ != nullptr;
}

bool TranslationsSwapperController::Active() {
    return Engine::Application::isEditor() ||
           (DeveloperModeBehaviour::isInstance() && DeveloperModeBehaviour::get()->isDeveloper());
}

void TranslationsSwapperController::Update() {
    using Engine::Input;
    using Engine::KeyCode;
    // Active comes first, so a normal player's game never searches for the manager or logs the
    // warning.
    if (!Active() || !FindTranslations()) {
        return;
    }
    if (Input::GetKeyDown(KeyCode::T)) {
        // The left key wins when both are held.
        if (Input::GetKey(KeyCode::LeftControl)) {
            translations_->DownloadPreviousLanguage();
        } else if (Input::GetKey(KeyCode::RightControl)) {
            translations_->DownloadNextLanguage();
        }
    }
    if (Input::touchCount() != 3) {
        // Any count other than three ends the gesture and lets the next one switch again.
        lastThirdTouchFingerId = -1;
        thirdTouchPosition.reset();
        return;
    }
    const Engine::Touch third = Input::GetTouch(2);
    // This finger has had its switch; it must wait for the reset above.
    if (third.fingerId == lastThirdTouchFingerId) {
        return;
    }
    if (thirdTouchPosition) {
        // Upward is positive: from y 400 to 370 is -30, the previous language; from 400 to 380 is
        // -20, below the threshold.
        const float moved = third.position.y - thirdTouchPosition->y;
        if (moved < -THIRD_TOUCH_DELTA_TO_APPLY) {
            translations_->DownloadPreviousLanguage();
            lastThirdTouchFingerId = third.fingerId;
        } else if (moved > THIRD_TOUCH_DELTA_TO_APPLY) {
            translations_->DownloadNextLanguage();
            lastThirdTouchFingerId = third.fingerId;
        }
    }
    // Updated each frame, so speed counts, not total distance: a drag of 10 pixels a frame never
    // switches. The first frame only records.
    thirdTouchPosition = third.position;
}

} // namespace Common::Behaviours
