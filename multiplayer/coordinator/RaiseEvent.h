#pragma once

#include "core/events/UniversalEventsMagistral.h"

#include <memory>
#include <utility>

namespace Engine {
class Object;
}

namespace Multi {

// Raises a one-time event T, made from `args`, on the bus with `sender` as its sender: how the
// coordinator and the transports answer each other.
template <class T, class... Args> void Raise(const Engine::Object* sender, Args&&... args) {
    UEM::UniversalEventsMagistral::Instance().RaiseEvent<T>(std::make_shared<const T>(std::forward<Args>(args)...),
                                                            sender,
                                                            UEM::UniversalEventsMagistral::EventLifeTime::OneTime);
}

} // namespace Multi
