#pragma once

#include "ads/crosspromo/MultiCrosspromoConnection.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Component;
}

namespace Common::Managers {

class ICrosspromoContainers;
class MultiCrosspromoDefinition;

// Downloads the campaigns of the multi-icon controller: one "viewBatch" for `amount` campaigns of
// the tags, then campaign after campaign of the reply its picture and the container pictures
// (CrosspromoDownloadSteps), each valid one handed to the callback as it is complete. The walk
// stops at the first campaign that does not parse or is not valid. Running ends with the routine,
// and `finished` (when set) is told whether any campaign was handed over.
class MultiCrosspromoConnectionDownload : public MultiCrosspromoConnection {
public:
    using OnDefinitionDownloaded = std::function<void(std::shared_ptr<MultiCrosspromoDefinition>)>;

    MultiCrosspromoConnectionDownload(std::string gamename, std::string homeURL, std::string playerId,
                                      std::string containerFilePath, std::string backgroundFilePath);

    std::string containerUrl;
    std::string containerFilePath;
    std::string backgroundUrl;
    std::string backgroundFilePath;
    std::function<void(bool delivered)> finished;

    void Download(Engine::Component& routineProvider, const ICrosspromoContainers& controller,
                  std::vector<std::string> tags, int32_t amount, OnDefinitionDownloaded onDefinitionDownloaded);

private:
    static Engine::Routine Run(std::shared_ptr<MultiCrosspromoConnectionDownload> self,
                               const ICrosspromoContainers* controller, std::vector<std::string> tags,
                               int32_t amount, OnDefinitionDownloaded callback);
};

} // namespace Common::Managers
