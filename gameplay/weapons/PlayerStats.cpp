/*
 * Folds an ordered list of modifiers into one number, passing each result to the next, so the
 * order decides the outcome. Nothing is cached: GetStats and ToString walk the list on each call.
 * Only Add notifies the callbacks, so a listener learns of a removal when it next asks for the
 * value.
 */
#include "gameplay/weapons/PlayerStats.h"

#include "utilities/extensions/StringExtensions.h"

#include <algorithm>

namespace Gameplay {

float PlayerStats::Modifier::DoAction(float runningValue) const {
    return Action ? Action(value, runningValue) : runningValue;
}

void PlayerStats::Register(const Callback& callback) {
    onApply.Remove(callback);
    onApply.Add(callback);
}

void PlayerStats::Unregister(const Callback& callback) {
    onApply.Remove(callback);
}

void PlayerStats::Add(std::shared_ptr<Modifier> modifier) {
    // Null is refused here, which lets the other methods dereference entries without a test.
    if (modifier && std::ranges::find(modifiers, modifier) == modifiers.end()) {
        modifiers.push_back(std::move(modifier));
        std::ranges::stable_sort(modifiers, {}, [](const auto& entry) { return entry->priority; });
    }
    if (!onApply.Empty()) {
        onApply.Invoke();
    }
}

void PlayerStats::Remove(const Modifier& modifier) {
    // Matching ignores the Action, so of two entries with equal value and priority the earlier one
    // goes, whatever its function.
    auto found = std::ranges::find_if(modifiers, [&](const auto& entry) { return entry->Equals(modifier); });
    if (found != modifiers.end()) {
        modifiers.erase(found);
    }
}

void PlayerStats::RemoveAll() {
    modifiers = {};
}

void PlayerStats::Reset() {
    modifiers.clear();
}

float PlayerStats::GetStats() const {
    float value = 0;
    for (const auto& modifier : modifiers) {
        // Adding 10 and then doubling gives 20; doubling first and then adding 10 gives 10.
        value = modifier->DoAction(value);
    }
    return value;
}

std::string PlayerStats::ToString() const {
    std::string text = StringExtensions::Formatted("Modifiers count: {0}\n", modifiers.size());
    float value = 0;
    for (const auto& modifier : modifiers) {
        value = modifier->DoAction(value);
        text += StringExtensions::Formatted("{0}\n", value);
    }
    return text;
}

} // namespace Gameplay
