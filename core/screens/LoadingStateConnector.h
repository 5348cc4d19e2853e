#pragma once

#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"
#include "engine/ui/Image.h"

namespace States {

// The loading screen's view: the image that shows the title picture.
class LoadingStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    Engine::Ref<Engine::Image> logoImage;
};

} // namespace States
