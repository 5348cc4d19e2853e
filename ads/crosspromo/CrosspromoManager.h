#pragma once

#include "ads/crosspromo/CrosspromoCallbacks.h"
#include "core/connection/BackedOffDownload.h"
#include "core/managers/Manager.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"

#include <string>
#include <vector>

namespace Engine {
class Canvas;
class RectTransform;
class Type;
} // namespace Engine

namespace Common::Managers::States {
class State;
}

namespace Common::Managers {

// The cross-promotion service: sets up both icon controllers at start, fetches the addresses of
// the container pictures from the game server (again after each settings download, pausing after
// failures), shows icons for a screen when asked and removes them once another screen is on top,
// and hands out the icons' header text a limited number of times per player. Nothing is shown to
// a player who bought the removal of ads.
class CrosspromoManager : public Manager {
public:
    static constexpr const char* HeaderCountKey = "crosspromo.header.texts.shown";
    static constexpr const char* DefaultHeaderText = "SEE OTHER GAMES";

    CrosspromoManager();

    // The screen type icons are shown for; none while no icon is.
    const Engine::Type* currentlyShowingAtType = nullptr;

    // Asks the game server for the container picture addresses of the settings.
    void DownloadContainerImages();
    bool removeAdsBought() const;
    // The translated "crosspromo.header" text until the configured number of icons has had it,
    // then the empty text.
    std::string GetHeaderText();

    void TryToShowIconAt(const States::State* state, Engine::RectTransform* pivotRectTransform);
    void TryToShowIconAt(Engine::Canvas* canvas, const States::State* state, const Engine::Vector2& percentPos);
    void TryToShowIconAt(Engine::Canvas* canvas, const Engine::Vector2& percentPos);
    void TryToShowIconsAt(const States::State* state, const std::vector<Engine::RectTransform*>& pivotRectTransforms,
                          const std::vector<std::string>& tags, int amount);
    void DisposeRunningInstance();

protected:
    void Init() override;
    void Update() override;

private:
    Engine::Routine DownloadAddresses(std::string containerRequest, std::string backgroundRequest,
                                      BackedOffDownload::Finished finished);
    void Remember(const States::State* state);
    // The statistics of a shown and of a tapped icon.
    static CrosspromoShowCallback ShownCallback();
    static CrosspromoClickCallback ClickedCallback();

    BackedOffDownload addresses_;
};

} // namespace Common::Managers
