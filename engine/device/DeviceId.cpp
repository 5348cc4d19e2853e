/*
 * Gives an installation a lasting random id, kept in one small file. LoadOrCreateDeviceId reads
 * that file through a guarded reader and accepts only the exact form; anything else is moved aside
 * before a new id is made and stored. A caller gets a usable id in every case, though one that
 * could not be stored lasts for this run only.
 */
#include "engine/device/DeviceId.h"

#include "engine/log/Log.h"
#include "engine/prefs/DataFolderFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <random>
#include <system_error>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Each hexadecimal digit carries 4 bits, so 32 of them hold 128.
constexpr size_t idDigits = 32;

// The file's text when it is a short regular file; why it cannot be the id otherwise.
struct Reading {
    // Set when the read succeeded; otherwise `fault` holds the reason, worded to fit into the log
    // lines.
    std::optional<std::string> text;
    std::string fault;
};

Reading ReadShortFile(const fs::path& file) {
    if (auto what = NotARegularFile(file)) {
        return {std::nullopt, "it is " + *what};
    }
    // Non-blocking, and checked again once open: it may have been swapped for a pipe meanwhile.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return {std::nullopt, "it cannot be read"};
    }
    struct stat info {};
    Reading reading;
    // One byte more than the 33 allowed (32 digits and a newline). A file that grows after the
    // size check then reads as 34 bytes and fails the form check instead of passing as cut off.
    char buffer[idDigits + 2];
    // Asks about the opened descriptor, not the path, so the answer holds for what is actually
    // read.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reading.fault = "it is not a file";
    } else if (info.st_size > static_cast<off_t>(idDigits + 1)) {
        reading.fault = "it holds " + std::to_string(info.st_size) + " bytes";
    } else {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            reading.fault = "it cannot be read";
        } else {
            reading.text = std::string(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return reading;
}

std::string NewId() {
    std::random_device random;
    static const char* digits = "0123456789abcdef";
    std::string id;
    for (size_t i = 0; i < idDigits; ++i) {
        id += digits[random() % 16];
    }
    return id;
}

// Writes the id beside its final place and renames it there; being in the same folder, the rename
// replaces the name in one step. False means the id was not stored, and the temporary file is
// removed.
bool Keep(const fs::path& folder, const fs::path& file, const std::string& id) {
    std::error_code error;
    // The error is not checked here: without the folder the stream fails to open, which the test
    // below catches.
    fs::create_directories(folder, error);
    fs::path written = file;
    written += ".new";
    {
        std::ofstream out(written, std::ios::trunc);
        out << id << '\n';
        // Pushes the buffered text out now, so that a full disk shows in the test below and not
        // unnoticed on closing.
        out.flush();
        if (!out) {
            fs::remove(written, error);
            return false;
        }
    }
    fs::rename(written, file, error);
    if (error) {
        fs::remove(written, error);
        return false;
    }
    return true;
}

} // namespace

bool IsDeviceId(const std::string& id) {
    return id.size() == idDigits &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string LoadOrCreateDeviceId(const fs::path& folder, std::chrono::system_clock::time_point now) {
    const fs::path file = folder / deviceIdFileName;
    std::error_code error;
    // Looks at the link itself, so a link to nothing counts as present and is moved aside rather
    // than taken for a missing file.
    if (fs::exists(fs::symlink_status(file, error))) {
        Reading reading = ReadShortFile(file);
        if (reading.text) {
            std::string id = *reading.text;
            // Drops one newline at most: the 33 bytes Keep writes become 32 digits, and a file
            // without the newline passes too.
            if (!id.empty() && id.back() == '\n') {
                id.pop_back();
            }
            if (IsDeviceId(id)) {
                return id;
            }
            reading.fault = "it is not the form the game writes";
        }
        const fs::path aside = KeepAside(file, now, error);
        if (error) {
            Log::Error("The device id in " + file.string() + " is damaged (" + reading.fault +
                       ") and cannot be moved aside (" + error.message() + "); this run uses a new one");
            // Nothing is written, so the damaged file stays untouched and the next run tries
            // again.
            return NewId();
        }
        Log::Error("The device id in " + file.string() + " was damaged (" + reading.fault + "); it was kept as " +
                   aside.string() + " and a new one was made");
    }
    std::string id = NewId();
    if (!Keep(folder, file, id)) {
        Log::Warning("The device id could not be kept in " + file.string());
    }
    return id;
}

} // namespace Engine
