#pragma once

#include "engine/routines/Routine.h"

#include <memory>
#include <string>

namespace Engine {
class Sprite;
class WebRequest;
} // namespace Engine

namespace Common::Managers {

class CrosspromoDefinition;
class ICrosspromoContainers;

// The steps both campaign downloads share, each a routine awaited by the download.
class CrosspromoDownloadSteps {
public:
    // Where a download's container steps write what they used.
    struct Containers {
        std::string containerUrl;
        std::string containerFilePath;
        std::string backgroundUrl;
        std::string backgroundFilePath;
        // Set by Complete once the campaign may be handed over.
        bool complete = false;
    };

    // The reply text of a "view" or "viewBatch" request; empty, with the warning the reply calls
    // for, when it failed or is empty. A reply that came is logged as "Crosspromo response: ".
    static std::string ReplyOf(const Engine::WebRequest& request);

    // The campaign's picture: an address holding ".gif" marks the campaign animated (the icon
    // plays it); any other is fetched and decoded into its texture. A failed fetch warns
    // "Crosspromo: downloading texture WWW Error: " and one that gives no picture warns once that
    // it cannot be decoded; both leave no texture. `warned` tells whether a warning was logged.
    static Engine::Routine FetchPicture(std::shared_ptr<CrosspromoDefinition> definition,
                                        std::shared_ptr<bool> warned);

    // The container pictures for the campaign: waits (once a frame) for the controller to know the
    // container address; fetches the container picture into its file when the controller has none
    // yet and loads the file into the campaign's containerSprite; then likewise the background
    // picture when the controller has an address for one. A fetch that gives no bytes leaves the
    // file kept before.
    static Engine::Routine FetchContainers(std::shared_ptr<CrosspromoDefinition> definition,
                                           const ICrosspromoContainers* controller,
                                           std::shared_ptr<Containers> used);

    // A parsed campaign made ready to show: its picture, then, when it is valid, its container
    // pictures; `used->complete` tells whether it is. An invalid one warns once (the picture's own
    // warning, else "Crosspromo: non-valid texture downloaded!").
    static Engine::Routine Complete(std::shared_ptr<CrosspromoDefinition> definition,
                                    const ICrosspromoContainers* controller, std::shared_ptr<Containers> used);

private:
    // Fetches `url` into the file when it gives bytes, then loads the file.
    static Engine::Routine FetchInto(std::string url, std::string relativePath,
                                     std::shared_ptr<std::shared_ptr<Engine::Sprite>> sprite);
};

} // namespace Common::Managers
