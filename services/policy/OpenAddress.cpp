/*
 * Lets an address through to the system opener only if it starts with one of two web schemes.
 */
#include "services/policy/OpenAddress.h"

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "utilities/extensions/Utf8.h"

namespace Common::Managers {

bool OpenAddress(const std::string& address) {
    const std::string lower = Utf8::ToLower(address.substr(0, 8));
    if (lower.rfind("http://", 0) != 0 && lower.rfind("https://", 0) != 0) {
        Engine::Log::Warning("Not opened, only http and https addresses are: " + Engine::OutsideText(address));
        return false;
    }
    return Engine::Application::OpenURL(address);
}

} // namespace Common::Managers
