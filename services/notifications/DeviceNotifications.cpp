/*
 * Keeps the scheduled notifications in a map by id and mirrors it in a JSON file. Schedule, Cancel
 * and All reach the map through Loaded, which reads the file the first time; after that the map in
 * memory is what counts and the file is only written. Each change writes the whole list again.
 */
#include "services/notifications/DeviceNotifications.h"

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/UtcTime.h"
#include "utilities/json/JsonReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

namespace Common::Managers {

namespace {

using Common::Utils::Json;
namespace fs = std::filesystem;

// The list of the running runtime, read from the data folder on first use.
struct Store {
    bool loaded = false;
    // Ordered by id, so All and the file list the notifications in ascending id.
    std::map<int, DeviceNotifications::Scheduled> scheduled;
};

fs::path FilePath() {
    // Without a data folder the path is empty, which Read and Write take as no file: the list then
    // lives in memory only.
    const fs::path& folder = Engine::Application::persistentDataPath();
    return folder.empty() ? fs::path() : folder / DeviceNotifications::FileName;
}

Json ToJson(const DeviceNotifications::Scheduled& notification) {
    // The due time is written twice, as text for a reader and as whole seconds. Only the seconds
    // are read back, so a fraction of a second is lost over a restart.
    const int64_t due =
        std::chrono::duration_cast<std::chrono::seconds>(notification.due.time_since_epoch()).count();
    return Json{{"id", notification.id},
                {"callbackData", notification.callbackData},
                {"title", notification.title},
                {"message", notification.message},
                {"picture", notification.picture},
                {"due", Engine::FormatUtcTime(notification.due)},
                {"dueSeconds", due},
                {"repeatSeconds", notification.repeatSeconds}};
}

void Read(Store& store) {
    const fs::path file = FilePath();
    std::error_code error;
    // With the error code the test does not throw; a failed test counts as no file.
    if (file.empty() || !fs::exists(file, error)) {
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const Json list = Common::Utils::ParseJson(text.str());
    if (!list.is_array()) {
        Engine::Log::Warning("Local notifications: " + file.string() + " is not a list; starting with none");
        // The odd file stays in place until the next change writes a new list over it.
        return;
    }
    for (const Json& entry : list) {
        // A missing id reads as null here and is skipped like one of the wrong type: 7 is taken,
        // "7" and 7.0 are not. The other entries are still read.
        if (!entry.is_object() || !entry.value("id", Json()).is_number_integer()) {
            continue;
        }
        DeviceNotifications::Scheduled notification;
        notification.id = entry["id"].get<int>();
        notification.callbackData = entry.value("callbackData", "");
        notification.title = entry.value("title", "");
        notification.message = entry.value("message", "");
        notification.picture = entry.value("picture", "");
        // The LL matters: the type of the default decides the type read, and a plain 0 would
        // squeeze the seconds into an int, too small for dates after early 2038.
        notification.due =
            std::chrono::system_clock::time_point(std::chrono::seconds(entry.value("dueSeconds", 0LL)));
        notification.repeatSeconds = entry.value("repeatSeconds", 0LL);
        // If two entries share an id, the later one wins.
        store.scheduled[notification.id] = std::move(notification);
    }
}

Store& Loaded() {
    Store& store = Engine::Runtime::Current().Local<Store>();
    if (!store.loaded) {
        // Set before reading, so a missing or odd file is not tried again on each call.
        store.loaded = true;
        Read(store);
    }
    return store;
}

// Written beside the file and moved over it, so that a failed write leaves the old list.
void Write(const Store& store) {
    const fs::path file = FilePath();
    if (file.empty()) {
        return;
    }
    Json list = Json::array();
    for (const auto& [id, notification] : store.scheduled) {
        list.push_back(ToJson(notification));
    }
    const fs::path temporary = file.string() + ".new";
    {
        // The block around the stream closes it before the rename, since some systems refuse to
        // move an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << list.dump(2) << '\n';
        if (!out) {
            Engine::Log::Warning("Local notifications: could not write " + temporary.string());
            return;
        }
    }
    std::error_code error;
    fs::rename(temporary, file, error);
    // A failed move is only logged; the map keeps the change, and the next write carries the full
    // list again.
    if (error) {
        Engine::Log::Warning("Local notifications: could not replace " + file.string() + ": " +
                             error.message());
    }
}

} // namespace

void DeviceNotifications::Schedule(Scheduled notification) {
    Store& store = Loaded();
    Engine::Log::Info("Local notification " + std::to_string(notification.id) + " scheduled for " +
                      Engine::FormatUtcTime(notification.due) + " (" + notification.callbackData +
                      "): " + notification.title + " - " + notification.message);
    // A notification with the same id is replaced. The log line comes first because the move takes
    // the texts away.
    store.scheduled[notification.id] = std::move(notification);
    Write(store);
}

void DeviceNotifications::Cancel(int id) {
    Store& store = Loaded();
    // An unknown id is neither logged nor written.
    if (store.scheduled.erase(id) > 0) {
        Engine::Log::Info("Local notification " + std::to_string(id) + " cancelled");
        Write(store);
    }
}

// Returns copies, so the caller may schedule or cancel while walking through them.
std::vector<DeviceNotifications::Scheduled> DeviceNotifications::All() {
    std::vector<Scheduled> all;
    for (const auto& [id, notification] : Loaded().scheduled) {
        all.push_back(notification);
    }
    return all;
}

std::string DeviceNotifications::OpenedWithCallbackData() {
    // Comes from the engine and not from the list, so cancelling a notification does not affect
    // it.
    return Engine::Application::openedFromNotification();
}

} // namespace Common::Managers
