/*
 * On start, builds one icon through CrosspromoIconCreator at the centre of the pivot rectangle,
 * and does nothing when no pivot is set.
 */
#include "ads/crosspromo/icons/TestCrosspromoIconCreator.h"

#include "ads/crosspromo/icons/CrosspromoIconCreator.h"
#include "ads/crosspromo/icons/UIUtils.h"
#include "engine/device/Application.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Common::Managers {

// Defined here, where CrosspromoIconCreator is a complete type, as its unique_ptr needs for
// deletion.
TestCrosspromoIconCreator::~TestCrosspromoIconCreator() = default;

void TestCrosspromoIconCreator::Start() {
    Engine::RectTransform* place = pivot.Get();
    if (!place) {
        return;
    }
    icon = std::make_unique<CrosspromoIconCreator>(
        place->gameObject()->GetComponentInParent<Engine::Canvas>(), UIUtils::GetPercentPosOnScreen(*place), "Test!",
        texture, [] { Engine::Application::OpenURL(TestPage); }, false, [] {}, 0, "");
}

} // namespace Common::Managers
