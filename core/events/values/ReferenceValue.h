#pragma once

#include "core/events/values/CallbackList.h"
#include "engine/object/Type.h"
#include "engine/resources/Asset.h"

#include <memory>
#include <string>

// A shared data asset holding a reference to a scene object, a component or another asset (the
// player, a canvas, the camera, the current weapon), filled at run time by whoever owns the
// object. It does not own what it holds: the reference reads null once that object is freed.
// Every write notifies the subscribers and then raises this asset on the bus (OneTime, the asset
// as payload and sender). Like every data asset it is owned by a shared pointer.
class ReferenceValue : public Engine::Asset, public std::enable_shared_from_this<ReferenceValue> {
    ENGINE_TYPE(ReferenceValue, Engine::Asset)
public:
    explicit ReferenceValue(std::string name = {}) : Engine::Asset(std::move(name)) {}

    Engine::EngineObject* Value() const { return _value.Get(); }
    void SetValue(Engine::EngineObject* value);

    // The held object as a T, null when empty or of another class.
    template <class T> T* As() const { return dynamic_cast<T*>(_value.Get()); }

    CallbackList<ReferenceValue&> OnValueChange;

private:
    Engine::Ref<Engine::EngineObject> _value;
};
