/*
 * Rebinds a button to a single action by clearing its click listeners first, so repeated calls do
 * not stack.
 */
#include "core/states/UIConnector.h"

#include "engine/ui/Button.h"

#include <utility>

namespace Common::Managers::States::UI {

void UIConnector::ResetListenersAndSetNew(Engine::Button& button, std::function<void()> action) {
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener(std::move(action));
}

} // namespace Common::Managers::States::UI
