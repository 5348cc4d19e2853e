#pragma once

#include "engine/routines/Routine.h"
#include "utilities/json/Json.h"

#include <functional>
#include <string>

namespace Common::Connection {

// Fetches one settings model from the game server and hands the decoded JSON value to a receiver.
// A downloader neither retries, converts nor stores: a failure is a warning in the log and the
// receiver is simply never called. The download routine uses the downloader, so the downloader
// must outlive it.
class AbstractModelDownloader {
public:
    // Called once with the decoded value (null when absent).
    using OnModelDownloaded = std::function<void(const Common::Utils::Json&)>;

    AbstractModelDownloader(std::string gamename, std::string homeURL);
    virtual ~AbstractModelDownloader() = default;

    virtual Engine::Routine DownloadModelRoutine(OnModelDownloaded onModelDownloaded) = 0;

protected:
    // The game name sent to the server.
    std::string gamename;
    // The game server's base address, ending in "/".
    std::string homeURL;

    // Whether an address is one to follow: http or https only.
    static bool IsHttpAddress(const std::string& url);
    // The value of a reply text decoded as JSON; null when it does not decode.
    static Common::Utils::Json Decode(const std::string& text);
};

} // namespace Common::Connection
