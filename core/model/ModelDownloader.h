#pragma once

#include "core/model/AbstractModelDownloader.h"

#include <string>

namespace Common::Connection {

// Fetches the model with a form POST of the common form to "game/content" with the game name as
// the model id. An empty reply reaches the receiver as an absent (null) value.
class ModelDownloader : public AbstractModelDownloader {
public:
    ModelDownloader(std::string gamename, std::string homeURL);

    Engine::Routine DownloadModelRoutine(OnModelDownloaded onModelDownloaded) override;
};

} // namespace Common::Connection
