#pragma once

#include "ads/waterfall/AdWaterfallStepInfo.h"
#include "ads/waterfall/AdWaterfallType.h"
#include "ads/waterfall/steps/AdWaterfallStepDefinition.h"
#include "core/model/ModelDescription.h"
#include "core/model/Settings.h"
#include "utilities/json/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace Common::Waterfall {

// The waterfall's own small settings model and the step lists built from it. In old mode each
// kind gets one list of the steps with a priority of 0 or more, by ascending priority; in new
// mode each kind gets up to 25 weighted lists from order texts. Per-impression lists are queued
// in both modes.
class AdWaterfallSettings {
public:
    static constexpr int32_t MODEL_VERSION = 1;
    static constexpr int MAX_LISTS = 25;

    using Definitions = std::vector<std::shared_ptr<AdWaterfallStepDefinition>>;

    // The settings start as the declared defaults.
    explicit AdWaterfallSettings(Definitions allWaterfallStepDefinitions);

    bool IsVerbose() const;
    bool IsRewardedWithInterstitial() const;

    // Applies the members of a decoded configuration over the settings, by the declared kinds.
    // False, with the settings unchanged, when the value is not an object or a member does not
    // convert; the messages it logs never show the values.
    bool ReadSettingsFrom(const Common::Utils::Json& jsonObject);
    // Applies the values of the game's settings (each through its text form) over the settings;
    // unchanged when one does not convert.
    void ReadSettingsFrom(const Common::Model::Settings& otherSettings);

    // Replaces the waterfall's lists with the configured ones and queues the per-impression ones.
    void Execute();
    // The steps named by an order text (separated by commas, blanks, line ends or tabs), with
    // `order` 0, 1, 2 ...; unknown names are skipped.
    std::vector<AdWaterfallStepInfo> ConstructStepInfosFromOrderString(AdWaterfallType type,
                                                                       const std::string& orderString) const;

    static std::string keyVerbose();
    static std::string keyUsesNewWaterfall();
    static std::string keyRewardedWithInterstitial();
    static std::string keyWaterfallPriority(AdWaterfallType type,
                                            const AdWaterfallStepDefinition& definition);
    static std::string keyWaterfallListOrder(AdWaterfallType type, int index);
    static std::string keyWaterfallListWeight(AdWaterfallType type, int index);
    static std::string keyWaterfalImpression(AdWaterfallType type, int index);

    const Common::Model::ModelDescription& description() const { return description_; }
    const Common::Model::Settings& settings() const { return settings_; }

private:
    void ExecuteNewMode() const;
    void ExecuteOldMode() const;
    void QueueImpressionLists() const;

    Common::Model::ModelDescription description_{MODEL_VERSION};
    Common::Model::Settings settings_;
    Definitions allWaterfallStepDefinitions;
};

} // namespace Common::Waterfall
