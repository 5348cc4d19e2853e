#pragma once

#include <string>

namespace Engine {
class PreferenceStore;
}

namespace App {

// What a run ends with, to tell two runs apart: three parts, each written out as text in a fixed
// order with exact numbers and reduced to its MD5 digest.
// - preferences: every key of the preference store with its kind and value, in key order;
// - histories: every raise kept by the event bus (its scene history, then its game history) with
//   its game time, raiser, payload type and lifetime;
// - transforms: every object of every loaded scene and of the kept-across-loads one, depth first
//   in hierarchy order, with its name, active flag and local position, rotation and scale.
struct StateDigest {
    std::string preferences, histories, transforms;

    // The digests of the three texts.
    static StateDigest Of(const std::string& preferencesText, const std::string& historiesText,
                          const std::string& transformsText);
    // Of the current runtime now.
    static StateDigest Now();

    // The digest of the three together.
    std::string state() const;
    // One "<part> <digest>" line per part, then "state <digest>".
    std::string ToText() const;
    bool operator==(const StateDigest&) const = default;
};

std::string PreferencesText(const Engine::PreferenceStore& store);
// Of the current runtime's bus; empty when it has none.
std::string HistoriesText();
// Of the current runtime's scenes.
std::string TransformsText();

} // namespace App
