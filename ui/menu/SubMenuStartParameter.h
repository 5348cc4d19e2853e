#pragma once

#include "core/states/StartParameter.h"
#include "core/states/State.h"
#include "engine/object/EngineObject.h"
#include "engine/ui/RectTransform.h"

namespace MainMenu {

// What a main-menu tab is started with: the rectangle under which its view is placed and the menu
// state that owns it.
class SubMenuStartParameter : public Common::Managers::States::StartParameter {
public:
    SubMenuStartParameter(Engine::RectTransform* parentTransform,
                          Common::Managers::States::State* parentState)
        : ParentTransform(parentTransform), ParentState(parentState) {}

    Engine::Ref<Engine::RectTransform> ParentTransform;
    Engine::Ref<Common::Managers::States::State> ParentState;
};

} // namespace MainMenu
