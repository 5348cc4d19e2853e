#pragma once

#include "core/model/ModelModule.h"

#include <cstdint>
#include <map>
#include <string>

namespace Common::Managers {

// The points that the server gives each kind of scoring requirement: the setting
// "scoring.requirement.dictionary" (text, ""), a JSON object of scoring key to whole points.
class ScoringRequirementsModule : public Common::Model::ModelModule {
public:
    static const std::string& dictionaryKey();

    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    // A non-empty text that maps onto whole points per key replaces the map; anything else
    // leaves the previous map.
    void OnModelDownloaded() override;

    // The points for the key, 0 when the map has none.
    int32_t GetScoreValue(const std::string& key) const;

private:
    std::map<std::string, int32_t> typeToValue;
};

} // namespace Common::Managers
