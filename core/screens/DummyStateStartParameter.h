#pragma once

#include "core/states/StartParameter.h"

#include <functional>

namespace States {

// What the empty screen runs when it starts and when it finishes (each may be empty).
class DummyStateStartParameter : public Common::Managers::States::StartParameter {
public:
    std::function<void()> doOnStart;
    std::function<void()> doOnFinish;
};

} // namespace States
