/*
 * Joins a key press with the developer mode check; isInstance is tested before get, so only an
 * existing instance is asked.
 */
#include "economy/currencies/DeveloperKeys.h"

#include "devtools/developermode/DeveloperModeBehaviour.h"
#include "engine/input/Input.h"

namespace Gameplay {

bool DeveloperKeys::Pressed(Engine::KeyCode key) {
    using Common::Behaviours::DeveloperModeBehaviour;
    return Engine::Input::GetKeyDown(key) && DeveloperModeBehaviour::isInstance() &&
           DeveloperModeBehaviour::get()->isDeveloper();
}

} // namespace Gameplay
