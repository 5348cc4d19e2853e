#pragma once

#include "engine/object/Component.h"

namespace Common::Behaviours {

// Sets the playback speed of its object's animator when created.
class OverrideAnimatorSpeed : public Engine::Component {
public:
    float speed = 1;

protected:
    void Awake() override;
};

} // namespace Common::Behaviours
