#pragma once

#include "ads/crosspromo/CrosspromoCallbacks.h"
#include "ads/crosspromo/CrosspromoContainerSetup.h"
#include "ads/crosspromo/ICrosspromoContainers.h"
#include "core/connection/BackedOffDownload.h"
#include "core/managers/OrvCommonSceneSingleton.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <string>

namespace Engine {
class Canvas;
class RectTransform;
class Sprite;
} // namespace Engine

namespace Common::Managers {

class CrosspromoConnectionClick;
class CrosspromoConnectionDownload;
class CrosspromoDefinition;
class RunningCrosspromoInstance;
struct RunningCrosspromoInstanceConfig;

// The single cross-promotion icon: fetches one campaign at a time from the cross-promotion
// server, shows it on the running instance, reports taps and replaces the campaign when its
// duration has passed, when it is tapped or when its X is pressed. Campaign downloads go one at a
// time (an ask while one runs is dropped) and pause after failures (BackedOffDownload).
class CrosspromoController : public OrvCommon::SceneSingleton<CrosspromoController>,
                             public ICrosspromoContainers {
public:
    CrosspromoController();
    ~CrosspromoController() override;

    std::string gamename;
    std::shared_ptr<Engine::Sprite> containerSprite;
    std::shared_ptr<Engine::Sprite> backgroundSprite;
    CrosspromoContainerSetup containerSetup;
    std::string playerId;
    std::string crosspromoUrl;
    std::string containerUrl;
    std::string backgroundUrl;
    std::string containerFilePath = "\\Crosspromo\\Container.png";
    std::string backgroundFilePath = "\\Crosspromo\\Background.png";
    float iconPercentSize = 0.17f;
    std::shared_ptr<CrosspromoDefinition> definition;
    std::shared_ptr<RunningCrosspromoInstance> runningInstance;
    std::shared_ptr<CrosspromoConnectionDownload> connectionDownload;
    std::shared_ptr<CrosspromoConnectionClick> connectionClick;

    bool definitionDownloaded() const { return definition != nullptr; }
    bool instanceWaitingToBeStarted() const;
    bool instanceWaitingToBeReloaded() const;

    // At the pivot's centre on its canvas; a missing pivot only logs a warning.
    void TryToShowIcon(Engine::RectTransform* pivotRectTransform, bool xButtonEnabled, const std::string& headerText,
                       CrosspromoShowCallback additionalOnShowCallback,
                       CrosspromoClickCallback additionalOnClickCallback, int animatorIndex);
    void TryToShowIcon(Engine::Canvas* canvas, const Engine::Vector2& percentPosOnScreen, bool xButtonEnabled,
                       const std::string& headerText, CrosspromoShowCallback additionalOnShowCallback,
                       CrosspromoClickCallback additionalOnClickCallback, int animatorIndex);
    // Removes the icon and asks for the next campaign at once.
    void DisposeRunningInstance();
    void AskServerForDefinition();
    void CrosspromoClicked();
    void ReloadRunningInstance();
    void OnDefinitionDownloaded(std::shared_ptr<CrosspromoDefinition> downloaded);

    const std::string& ContainerUrl() const override { return containerUrl; }
    const std::string& BackgroundUrl() const override { return backgroundUrl; }
    bool HasContainerSprite() const override { return containerSprite != nullptr; }

protected:
    void Init() override;
    void Update() override;

private:
    void Show(Engine::Canvas* canvas, const Engine::Vector2& percentPosOnScreen, bool xButtonEnabled,
              const std::string& headerText, CrosspromoShowCallback onShow, CrosspromoClickCallback onClick,
              int animatorIndex);
    void StartDownload(BackedOffDownload::Finished finished);

    BackedOffDownload download_;
};

} // namespace Common::Managers
