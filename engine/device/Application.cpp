/*
 * Answers questions about the device and application from the DeviceInfo of the current Runtime,
 * so a runtime must be current on each such call. Strings and paths are returned by reference into
 * that DeviceInfo and follow its changes. Reachability and opening addresses go to the system when
 * the DeviceInfo supplies no answer or handler of its own.
 */
#include "engine/device/Application.h"

#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "engine/runtime/Runtime.h"

#include <cstdlib>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/socket.h>

// POSIX leaves this declaration to the program; the spawned opener inherits the environment
// through it, DISPLAY included.
extern char** environ;

namespace Engine {
namespace {
DeviceInfo& device() {
    return Runtime::Current().device();
}
} // namespace

const std::string& Application::platform() {
    return device().platform;
}
const std::string& Application::deviceUniqueIdentifier() {
    return device().deviceUniqueIdentifier;
}
const std::string& Application::deviceModel() {
    return device().deviceModel;
}
const std::string& Application::graphicsDeviceName() {
    return device().graphicsDeviceName;
}
const std::string& Application::productName() {
    return device().productName;
}
const std::string& Application::openedFromNotification() {
    return device().openedFromNotification;
}
// A configured value wins. Otherwise the interfaces are scanned until one qualifies: a machine
// with only loopback is NotReachable, one with a running, addressed network card is on the local
// network. The scan never reports a carrier network, sends nothing, and so does not prove that the
// internet answers.
NetworkReachability Application::internetReachability() {
    if (device().reachability) {
        return *device().reachability;
    }
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return NetworkReachability::NotReachable;
    }
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry && !reachable; entry = entry->ifa_next) {
        const bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        const bool loopback = entry->ifa_flags & IFF_LOOPBACK;
        // An entry may have no address at all, and Linux also lists link-layer entries; only IPv4
        // and IPv6 ones count.
        const bool addressed = entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET ||
                                                   entry->ifa_addr->sa_family == AF_INET6);
        reachable = up && !loopback && addressed;
    }
    freeifaddrs(interfaces);
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}
const std::string& Application::systemLanguage() {
    return device().systemLanguage;
}
const std::string& Application::identifier() {
    return device().identifier;
}
const std::string& Application::version() {
    return device().version;
}
const std::filesystem::path& Application::persistentDataPath() {
    return device().persistentDataPath;
}
bool Application::isDevelopmentBuild() {
    return device().isDevelopmentBuild;
}
bool Application::isDeveloperBuild() {
    return device().isDeveloperBuild;
}
bool Application::isEditor() {
    return device().isEditor;
}
bool Application::isPlaying() {
    return true;
}
bool Application::isQuitting() {
    return Runtime::Current().isQuitting();
}
int Application::screenWidth() {
    return device().screenWidth;
}
int Application::screenHeight() {
    return device().screenHeight;
}
float Application::screenDpi() {
    return device().screenDpi;
}
int Application::sleepTimeout() {
    return device().sleepTimeout;
}
// Only records the setting in the DeviceInfo, where sleepTimeout reads it back.
void Application::SetSleepTimeout(int timeout) {
    device().sleepTimeout = timeout;
}
void Application::Quit() {
    Runtime::Current().RequestQuit();
}

bool Application::OpenURL(const std::string& url) {
    Log::Info("Opening " + OutsideText(url));
    bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!web) {
        return false;
    }
    // An installed opener decides the answer alone, before the display is looked at, so it also
    // works on a machine without one.
    if (device().urlOpener) {
        return device().urlOpener(url);
    }
    // Without an X display no browser could show the page.
    if (!std::getenv("DISPLAY")) {
        return false;
    }
    // Handed over as one argument, never through a shell.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        return false;
    }
    // True means that xdg-open was started, not that a page appeared; its exit status is not
    // looked at.
    return true;
}

std::filesystem::path DefaultPersistentDataPath(const std::string& identifier) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset, otherwise the result would be a relative path. With
    // HOME=/home/player and identifier "game" the result is /home/player/.local/share/game;
    // without HOME it starts at /tmp. The folder is not created here.
    if (xdg && *xdg) {
        return std::filesystem::path(xdg) / identifier;
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : "/tmp") / ".local" / "share" / identifier;
}

} // namespace Engine
