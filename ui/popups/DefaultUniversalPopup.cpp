/*
 * Looks up a popup's buttons and objects by object name, in list order, so the first of two equal
 * names wins.
 */
#include "ui/popups/DefaultUniversalPopup.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cctype>

namespace States {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // Sizes are compared first because std::equal reads b for as many characters as a has. The
    // casts keep tolower's argument in its valid range where char is signed.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

Engine::Button* DefaultUniversalPopup::GetActionButton(const std::string& name) const {
    for (const auto& button : actionButtons) {
        // An empty reference is skipped rather than ending the search.
        if (Engine::Button* found = button.Get(); found && SameIgnoringCase(found->GetGameObject().GetName(), name)) {
            return found;
        }
    }
    return nullptr;
}

Engine::GameObject* DefaultUniversalPopup::GetObject(const std::string& name) const {
    for (const auto& object : objects) {
        if (Engine::GameObject* found = object.Get(); found && SameIgnoringCase(found->GetName(), name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace States
