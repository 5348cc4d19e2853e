#pragma once

#include "core/events/values/CallbackList.h"
#include "core/events/values/IResetable.h"
#include "engine/resources/Asset.h"

#include <optional>
#include <string>
#include <utility>

// A shared data asset holding one value that scene objects write and watch instead of referencing
// each other. Every write notifies the subscribers with the previous value, also when the value
// did not change.
template <class T> class ValuePrimitive : public Engine::Asset, public IResetable {
public:
    using ChangeCallback = Engine::Callback<void(T, ValuePrimitive<T>&)>;

    const T& Value() const { return _value; }
    void SetValue(T value) {
        T old = std::exchange(_value, std::move(value));
        OnValueChange.Invoke(std::move(old), *this);
    }

    // Subscribers, called with (old value, this asset).
    CallbackList<T, ValuePrimitive<T>&> OnValueChange;

    // Remembers the current value.
    void Save() override { savedValue = _value; }
    // Goes back to the remembered value, without notifying; nothing happens before the first Save.
    void Reset() override {
        if (savedValue) {
            _value = *savedValue;
        }
    }

protected:
    explicit ValuePrimitive(T value, std::string name)
        : Engine::Asset(std::move(name)), _value(std::move(value)) {}

private:
    T _value;
    std::optional<T> savedValue;
};
