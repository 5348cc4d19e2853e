#pragma once

#include "ads/crosspromo/CrosspromoContainerSetup.h"
#include "core/model/ModelModule.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Common::Managers {

// The cross-promotion settings: the container pictures on the game server, the icon layout and
// size, and the multi-icon campaigns.
class CrosspromoSetupModule : public Common::Model::ModelModule {
public:
    static const std::string keyTextureName;
    static const std::string keyBackgroundTextureName;
    static const std::string keySerializedData;
    static const std::string keyIconPercentSize;
    static const std::string keyMultiCrosspromoAmount;
    static std::string keyMultiCrosspromoCampainTag(int index);

    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    // Asks the cross-promotion service for the container picture addresses, then gives both icon
    // controllers the container layout and the icon size.
    void OnModelDownloaded() override;

    // The layout read from "crosspromo.container.serializedData"; the defaults for an empty text
    // or one that gives no layout, the defaults for each member the text leaves out.
    CrosspromoContainerSetup GetContainerSetup() const;
    // Icon size as a fraction of the larger screen side; 0.17 when absent.
    float GetIconPercentSize() const;
    std::string GetTextureName() const;
    std::string GetBackgroundTextureName() const;
    std::string GetSerializedData() const;
    int32_t GetMultiCrosspromoAmount() const;
    std::string GetMultiCrosspromoCampainTag(int index) const;
    bool HasTag(int index) const;
    // The tags from index 0 upward while the key exists.
    std::vector<std::string> GetMultiCrosspromoCampainTags() const;
    // The game-server requests that answer the picture addresses of the container and of the
    // background.
    std::string GetTextureUrl() const;
    std::string GetBackgroundTextureUrl() const;
};

} // namespace Common::Managers
