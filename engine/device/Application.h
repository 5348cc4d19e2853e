#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

// How the device reaches the internet, as the phone platforms tell it.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

// What the game may know about the device and the installed application. The runtime's
// configuration fills it; tests inject their own.
struct DeviceInfo {
    std::string platform = "LinuxPlayer";
    // Made at random once per install and kept in the data folder; never a hardware id. Empty:
    // the runtime reads or makes it.
    std::string deviceUniqueIdentifier;
    std::string deviceModel = "PC";
    std::string graphicsDeviceName = "OpenGL";
    std::string systemLanguage = "English";
    std::string identifier = "com.example.crystalarena";
    std::string productName = "Crystal Arena";
    std::string version = "1.0";
    std::filesystem::path persistentDataPath;
    bool isDevelopmentBuild = false;
    // Made with the developer option: developer mode, its tools and grants can be reached. Only
    // the executable of such a build (and tests) sets it; a player's build never does.
    bool isDeveloperBuild = false;
    bool isEditor = false;
    int screenWidth = 1280;
    int screenHeight = 1024;
    float screenDpi = 96;
    // Screen-sleep setting (Application::NeverSleep, SystemSetting or seconds).
    int sleepTimeout = -2;
    // The callback data of the local notification that opened the application; empty when it was
    // not opened from one.
    std::string openedFromNotification;
    // The reachability the device reports; none: asked of the machine's network interfaces.
    std::optional<NetworkReachability> reachability;
    // Where Application::OpenURL hands web addresses (answering whether it took them); empty: the
    // system's opener. Tests install one that records them.
    std::function<bool(const std::string& url)> urlOpener;
};

// Static view of the running application and device.
class Application {
public:
    static const std::string& platform();
    static const std::string& deviceUniqueIdentifier();
    static const std::string& deviceModel();
    static const std::string& graphicsDeviceName();
    static const std::string& systemLanguage();
    static const std::string& identifier();
    static const std::string& productName();
    static const std::string& version();
    static const std::filesystem::path& persistentDataPath();
    static bool isDevelopmentBuild();
    static bool isDeveloperBuild();
    static bool isEditor();
    // Always true outside an editor: the game is playing.
    static bool isPlaying();
    static bool isQuitting();
    static int screenWidth();
    static int screenHeight();
    static float screenDpi();
    static const std::string& openedFromNotification();
    // The configured reachability, else ReachableViaLocalAreaNetwork while some network interface
    // other than loopback is up with an address, NotReachable otherwise.
    static NetworkReachability internetReachability();
    // Screen-sleep setting: a timeout in seconds, or NeverSleep.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
    // Asks the frame loop to end after this frame (through the quit hooks).
    static void Quit();
    // Hands an http or https address to the system's opener (a browser), as one argument and
    // never through a shell; answers whether it was handed over. Any other address is refused.
    static bool OpenURL(const std::string& url);
};

// Default persistent data folder: $XDG_DATA_HOME/<identifier>, else ~/.local/share/<identifier>.
std::filesystem::path DefaultPersistentDataPath(const std::string& identifier);

} // namespace Engine
