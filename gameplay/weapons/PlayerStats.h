#pragma once

#include "core/events/values/CallbackList.h"
#include "engine/resources/Asset.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Gameplay {

// One player statistic kept as an ordered list of modifiers, each a function that turns the
// running value into the next one. Equipment adds a modifier per upgrade level of an equipped item
// and removes them again on unequip. The list lives as long as the asset (the whole run) and is
// never saved.
class PlayerStats : public Engine::Asset {
public:
    class Modifier {
    public:
        using Function = std::function<float(float modifierValue, float runningValue)>;

        Modifier() = default;
        Modifier(float value, int32_t priority, Function action)
            : value(value), priority(priority), Action(std::move(action)) {}

        float value = 0;
        // Sort key of the list, ascending.
        int32_t priority = 100;
        Function Action;

        // Action applied to (value, running value); the running value unchanged without an action.
        float DoAction(float runningValue) const;
        // Equal value and priority; the function is not compared. The list itself tells modifiers
        // apart by identity.
        bool Equals(const Modifier& other) const { return value == other.value && priority == other.priority; }
    };

    using Callback = Engine::Callback<void()>;

    using Engine::Asset::Asset;

    // Lists the callback once (an earlier listing of it is dropped first).
    void Register(const Callback& callback);
    void Unregister(const Callback& callback);
    // Appends the modifier unless that very object is listed, keeps the list sorted by priority
    // (equal priorities keep their order), then calls the registered callbacks in every case.
    void Add(std::shared_ptr<Modifier> modifier);
    // Removes the first listed modifier of equal value and priority, if any; calls nothing.
    void Remove(const Modifier& modifier);
    void RemoveAll();
    void Reset();
    // The modifiers folded in list order over 0.
    float GetStats() const;
    // "Modifiers count: N", then the running value after each modifier, one line each.
    std::string ToString() const;

    const std::vector<std::shared_ptr<Modifier>>& Modifiers() const { return modifiers; }

private:
    CallbackList<> onApply;
    std::vector<std::shared_ptr<Modifier>> modifiers;
};

} // namespace Gameplay
