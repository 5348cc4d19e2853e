#pragma once

#include "ads/crosspromo/CrosspromoCallbacks.h"
#include "ads/crosspromo/CrosspromoContainerSetup.h"
#include "ads/crosspromo/ICrosspromoContainers.h"
#include "ads/crosspromo/RunningCrosspromoInstanceConfig.h"
#include "core/connection/BackedOffDownload.h"
#include "core/managers/OrvCommonSceneSingleton.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class RectTransform;
class Sprite;
} // namespace Engine

namespace Common::Managers {

class MultiCrosspromoConnectionClick;
class MultiCrosspromoConnectionDownload;
class MultiCrosspromoConnectionShow;
class MultiCrosspromoDefinition;
class RunningCrosspromoInstance;

// Several cross-promotion icons at once: one batch of campaigns of the asked tags, each started on
// the first icon place still free and reported shown to the server; a tap reports the banner and
// replaces that icon's campaign, as does the end of its duration or its X. Batch downloads go one
// at a time (an ask while one runs is dropped) and pause after failures (BackedOffDownload).
class MultiCrosspromoController : public OrvCommon::SceneSingleton<MultiCrosspromoController>,
                                  public ICrosspromoContainers {
public:
    MultiCrosspromoController();
    ~MultiCrosspromoController() override;

    int32_t crosspromoAmount = 0;
    std::vector<std::string> tags;
    std::string gamename;
    int64_t clickedBannerId = 0;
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
    std::vector<std::shared_ptr<MultiCrosspromoDefinition>> definitions;
    std::vector<std::shared_ptr<RunningCrosspromoInstance>> runningInstances;
    std::vector<RunningCrosspromoInstanceConfig> configs;
    std::shared_ptr<MultiCrosspromoConnectionDownload> connectionDownload;
    std::shared_ptr<MultiCrosspromoConnectionClick> connectionClick;
    std::shared_ptr<MultiCrosspromoConnectionShow> connectionShow;

    // At most `amount` icons, one at each pivot's centre on its canvas; a missing pivot logs a
    // warning and ends the call there.
    void TryToShowIcons(const std::vector<Engine::RectTransform*>& pivotRectTransforms, bool xButtonEnabled,
                        const std::vector<std::string>& tags, int amount, const std::string& headerText,
                        CrosspromoShowCallback additionalOnShowCallback,
                        CrosspromoClickCallback additionalOnClickCallback, int animatorIndex);
    void DisposeRunningInstances();
    void AskServerForDefinitions();
    // Starts the campaign on the first free icon place and reports it shown.
    void AddRunningInstance(std::shared_ptr<MultiCrosspromoDefinition> definition);
    void CrosspromoClicked();
    void ReloadRunningInstance(RunningCrosspromoInstance& instance);
    void OnDefinitionDownloaded(std::shared_ptr<MultiCrosspromoDefinition> definition);
    bool definitionsDownloaded() const;
    // Every icon place holds a started campaign (true without places).
    bool InstancesWaitingToBeReloaded() const;

    const std::string& ContainerUrl() const override { return containerUrl; }
    const std::string& BackgroundUrl() const override { return backgroundUrl; }
    bool HasContainerSprite() const override { return containerSprite != nullptr; }

protected:
    void Init() override;
    void Update() override;

private:
    void StartDownload(BackedOffDownload::Finished finished);

    BackedOffDownload download_;
};

} // namespace Common::Managers
