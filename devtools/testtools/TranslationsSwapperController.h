#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

#include <cstdint>
#include <optional>

namespace Common::Managers {
class TranslationsManager;
}

namespace Common::Behaviours {

// Steps through the downloadable languages while testing, in the editor or in developer mode:
// T with the left Control key held goes to the previous language, with the right one to the
// next; with three fingers down, a quick swipe of the third one down goes to the previous
// language and up to the next, once a swipe. Sits on the object of the TranslationsManager.
class TranslationsSwapperController : public Engine::Component {
public:
    // Pixels a frame that the third finger must move to switch.
    static constexpr float THIRD_TOUCH_DELTA_TO_APPLY = 25;

    // The third finger's position in the previous frame.
    std::optional<Engine::Vector2> thirdTouchPosition;
    // The third finger that has switched already; -1 for none.
    int32_t lastThirdTouchFingerId = -1;

    void Update() override;

private:
    static bool Active();
    // The manager on this object, found on first need; false (and one warning) without one.
    bool FindTranslations();
    Common::Managers::TranslationsManager* translations_ = nullptr;
    bool warned_ = false;
};

} // namespace Common::Behaviours
