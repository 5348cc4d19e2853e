#pragma once

#include "ads/crosspromo/CrosspromoConnection.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Component;
}

namespace Common::Managers {

class CrosspromoDefinition;
class ICrosspromoContainers;

// Downloads one campaign for the single icon: "view", its picture, then the container pictures
// once the controller knows their addresses (CrosspromoDownloadSteps). The callback gets the
// campaign only when it is valid; whatever the outcome, running ends with the routine and
// `finished` (when set) is told whether a campaign was handed over.
class CrosspromoConnectionDownload : public CrosspromoConnection {
public:
    using OnDefinitionDownloaded = std::function<void(std::shared_ptr<CrosspromoDefinition>)>;

    CrosspromoConnectionDownload(std::string gamename, std::string homeURL, std::string playerId,
                                 std::string containerFilePath, std::string backgroundFilePath);

    std::string containerUrl;
    std::string containerFilePath;
    std::string backgroundUrl;
    std::string backgroundFilePath;
    std::function<void(bool delivered)> finished;

    // Runs on `routineProvider` (the controller, which must outlive the routine as its host does).
    void Download(Engine::Component& routineProvider, const ICrosspromoContainers& controller,
                  OnDefinitionDownloaded onDefinitionDownloaded);

private:
    static Engine::Routine Run(std::shared_ptr<CrosspromoConnectionDownload> self,
                               const ICrosspromoContainers* controller, OnDefinitionDownloaded callback);
};

} // namespace Common::Managers
