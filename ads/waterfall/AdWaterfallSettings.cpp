/*
 * Holds the waterfall's settings and turns them into step lists. The constructor describes every
 * known key and starts from the defaults, the two ReadSettingsFrom overloads lay received values
 * over them, and Execute registers the result with the AdWaterfall. In the new mode each list is
 * an ordered text of step names with a weight; in the old mode each step has a priority and one
 * list per kind is built by sorting. In both modes, further lists are queued to take over after a
 * number of watched ads.
 */
#include "ads/waterfall/AdWaterfallSettings.h"

#include "ads/waterfall/AdWaterfall.h"
#include "core/model/JSONToSettings.h"
#include "engine/log/Log.h"
#include "utilities/extensions/InvariantNumberParser.h"
#include "utilities/extensions/TextFields.h"
#include "utilities/extensions/TextForm.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Common::Waterfall {

using Common::Model::JSONToSettings;
using Common::Model::Settings;
using Common::Utils::Json;

namespace {

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The old-mode priority of a step that the server does not set.
int32_t DefaultPriority(const std::string& settingsIdentifier) {
    // Must come before the tapjoy test: "tapjoy_without_floor" contains both parts and has to get
    // -1, not 0.
    if (Contains(settingsIdentifier, "without_floor")) {
        return -1;
    }
    // A tapjoy identifier with one of these three floors matches none of the later network names
    // either, unless it contains one, and so ends at -1.
    if (Contains(settingsIdentifier, "tapjoy") && !Contains(settingsIdentifier, "floor_2") &&
        !Contains(settingsIdentifier, "floor_3") && !Contains(settingsIdentifier, "floor_4")) {
        return 0;
    }
    if (Contains(settingsIdentifier, "heyzap")) {
        return 1;
    }
    if (Contains(settingsIdentifier, "admob")) {
        return 2;
    }
    if (Contains(settingsIdentifier, "addapptr")) {
        return 10;
    }
    // A negative priority leaves a step out of the old mode, so an unknown network stays off until
    // the server gives it a priority of 0 or more.
    return -1;
}

// For a banner, index 2 and ".weight" this gives "waterfall.banner.config2.weight". No dot stands
// between "config" and the number.
std::string ListKey(AdWaterfallType type, int index, const char* field) {
    return "waterfall." + ToLowerName(type) + ".config" + std::to_string(index) + field;
}

} // namespace

AdWaterfallSettings::AdWaterfallSettings(Definitions definitions)
    : allWaterfallStepDefinitions(std::move(definitions)) {
    // The description is what ParseTwoStepsSettings later reads received values against, so each
    // key needs its entry here, with a default of the right kind.
    description_.AddDescription(keyVerbose(), false);
    description_.AddDescription(keyUsesNewWaterfall(), false);
    description_.AddDescription(keyRewardedWithInterstitial(), false);
    for (AdWaterfallType type : allAdWaterfallTypes) {
        for (int index = 1; index <= MAX_LISTS; ++index) {
            // Only the first list has step names by default. The others are empty and are skipped
            // by ExecuteNewMode until the server fills them.
            description_.AddDescription(keyWaterfallListOrder(type, index),
                                        index == 1 ? std::string("heyzap, tapjoy_without_floor")
                                                   : std::string());
            description_.AddDescription(keyWaterfallListWeight(type, index), 1.0f);
            description_.AddDescription(keyWaterfalImpression(type, index), std::string());
        }
        for (const auto& definition : allWaterfallStepDefinitions) {
            description_.AddDescription(keyWaterfallPriority(type, *definition),
                                        DefaultPriority(definition->GetStepSettingsIdentifier()));
        }
    }
    // Taken once the description is complete, since the defaults come from it. Received values go
    // into this copy.
    settings_ = description_.GetDefaultSettings().ShallowCopy();
}

bool AdWaterfallSettings::IsVerbose() const {
    return settings_.GetBool(keyVerbose(), false);
}

bool AdWaterfallSettings::IsRewardedWithInterstitial() const {
    return settings_.GetBool(keyRewardedWithInterstitial(), false);
}

// Returns false for a value that is not an object, for a value that does not fit its key's kind
// and for a parse without a result.
bool AdWaterfallSettings::ReadSettingsFrom(const Json& jsonObject) {
    if (!jsonObject.is_object()) {
        Engine::Log::Warning("Tried to parse invalid JSON: main element isn't Dictionary<string,object>!");
        return false;
    }
    std::optional<Settings> parsed;
    try {
        parsed = JSONToSettings::ParseTwoStepsSettings(jsonObject, description_);
    } catch (const std::invalid_argument&) {
        Engine::Log::Error("Couldn't convert a value of the waterfall config to the kind of its key!");
        return false;
    }
    if (!parsed) {
        return false;
    }
    // Reached only after the whole object has been parsed, so a rejected configuration changes no
    // setting, not even in part.
    settings_.AppendSettingsFrom(*parsed);
    return true;
}

void AdWaterfallSettings::ReadSettingsFrom(const Settings& otherSettings) {
    // Rebuilds the settings as a JSON object of texts so that the same parser can convert each
    // value to the kind its key is described with. Should a key occur in several groups, the last
    // one written wins, and the bools are written last.
    Json values = Json::object();
    for (const auto& [key, value] : otherSettings.GetStrings()) {
        values[key] = value;
    }
    for (const auto& [key, value] : otherSettings.GetInts()) {
        values[key] = Common::Utils::TextForm(value);
    }
    for (const auto& [key, value] : otherSettings.GetFloats()) {
        values[key] = Common::Utils::TextForm(value);
    }
    for (const auto& [key, value] : otherSettings.GetBools()) {
        values[key] = Common::Utils::TextForm(value);
    }
    try {
        if (std::optional<Settings> parsed = JSONToSettings::ParseTwoStepsSettings(values, description_)) {
            settings_.AppendSettingsFrom(*parsed);
        }
    } catch (const std::invalid_argument& error) {
        // There is no result to return here, so a failed conversion is logged and the settings
        // stay as they were.
        Engine::Log::Error(error.what());
    }
}

void AdWaterfallSettings::Execute() {
    // Both modes add lists to whatever is registered, so without this clearing a second
    // configuration would mix with the first.
    AdWaterfall::get().ClearSteps();
    if (settings_.GetBool(keyUsesNewWaterfall(), false)) {
        ExecuteNewMode();
    } else {
        ExecuteOldMode();
    }
    // Queued lists are not used yet. InitWithConfig checks their thresholds after this function
    // has returned.
    QueueImpressionLists();
}

void AdWaterfallSettings::ExecuteNewMode() const {
    AdWaterfall& waterfall = AdWaterfall::get();
    // With the index in the outer loop, list 1 of every kind is registered before list 2 of any
    // kind. An empty order skips just that list, so gaps in the numbering are allowed.
    for (int index = 1; index <= MAX_LISTS; ++index) {
        for (AdWaterfallType type : allAdWaterfallTypes) {
            const std::string order = settings_.GetString(keyWaterfallListOrder(type, index), "");
            if (order.empty()) {
                continue;
            }
            waterfall.RegisterSteps(
                type, AdWaterfallStepList{ConstructStepInfosFromOrderString(type, order),
                                          settings_.GetFloat(keyWaterfallListWeight(type, index), 1.0f)});
        }
    }
}

void AdWaterfallSettings::ExecuteOldMode() const {
    AdWaterfall& waterfall = AdWaterfall::get();
    for (AdWaterfallType type : allAdWaterfallTypes) {
        std::vector<AdWaterfallStepInfo> steps;
        for (const auto& definition : allWaterfallStepDefinitions) {
            const int32_t priority =
                settings_.GetInt(keyWaterfallPriority(type, *definition),
                                 DefaultPriority(definition->GetStepSettingsIdentifier()));
            // Zero is a valid priority and the lowest number is tried first; negative ones switch
            // the step off.
            if (priority >= 0) {
                steps.push_back(
                    {definition->GetServerSideID(), type, priority, definition->GetAdWaterfallStep()});
            }
        }
        // Stable, so equal priorities keep the order of the definitions. Four definitions with
        // priorities 2, 0, -1 and 0 are tried as second, fourth, first, and the third is left out.
        std::stable_sort(
            steps.begin(), steps.end(),
            [](const AdWaterfallStepInfo& a, const AdWaterfallStepInfo& b) { return a.order < b.order; });
        if (IsVerbose()) {
            std::string text = "Enabled old waterfall type: " + ToString(type) + " steps: ";
            for (const AdWaterfallStepInfo& step : steps) {
                text += step.stepId + " [" + std::to_string(step.order) + " ],";
            }
            Engine::Log::Info(text);
        }
        // The steps are moved away here, so the verbose log above has to come first. The weight
        // has no rival, since this is the kind's single list after the clearing in Execute.
        waterfall.RegisterSteps(type, AdWaterfallStepList{std::move(steps), 1.0f});
    }
}

void AdWaterfallSettings::QueueImpressionLists() const {
    for (AdWaterfallType type : allAdWaterfallTypes) {
        // Ordered by key text, so a key ending in 10 comes before one ending in 2.
        for (const auto& [key, value] :
             settings_.GetStringsMatching("waterfall." + ToLowerName(type) + ".impression.")) {
            // The constructor gives the impression keys empty defaults, so an entry the server
            // left unset ends up here.
            if (value.empty()) {
                continue;
            }
            AdWaterfallStepList list{ConstructStepInfosFromOrderString(type, value), 1.0f};
            // The number after the last dot is the threshold: "waterfall.rewarded.impression.5"
            // yields "5", and its list is due once 5 ads have been counted.
            const std::string threshold = key.substr(key.rfind('.') + 1);
            const std::optional<int32_t> adsWatched =
                Common::Utils::InvariantNumberParser::ParseInt32(threshold, Common::Utils::NumberStyles::Any);
            if (adsWatched) {
                AdWaterfall::AddWaterfallStepsPerAdsWatched(type, *adsWatched, std::move(list));
            } else {
                // Skips this entry alone; the remaining keys are still queued.
                Engine::Log::Error("Couldn't parse impression value: " + threshold);
            }
        }
    }
}

// Turns step names into step infos in the order written. Names without a definition are left out,
// and a name given twice yields two steps.
std::vector<AdWaterfallStepInfo>
AdWaterfallSettings::ConstructStepInfosFromOrderString(AdWaterfallType type,
                                                       const std::string& orderString) const {
    std::vector<AdWaterfallStepInfo> steps;
    std::vector<std::string> notFound;
    // The step names are separated by commas, blanks, tabs or line breaks.
    for (const std::string& piece : Common::Utils::SplitWords(orderString, ", \t\n\r")) {
        // The comparison is exact and case-sensitive, and the first definition with that
        // identifier is taken.
        auto definition =
            std::find_if(allWaterfallStepDefinitions.begin(), allWaterfallStepDefinitions.end(),
                         [&](const auto& d) { return d->GetStepSettingsIdentifier() == piece; });
        if (definition == allWaterfallStepDefinitions.end()) {
            notFound.push_back(piece);
            continue;
        }
        // The order number is the count of steps found so far, so a missing name leaves no gap: a
        // known, an unknown and a known name give orders 0 and 1.
        steps.push_back({(*definition)->GetServerSideID(), type, static_cast<int>(steps.size()),
                         (*definition)->GetAdWaterfallStep()});
    }
    // Unknown names are reported in verbose mode only; otherwise they are dropped without a
    // message.
    if (IsVerbose()) {
        std::string found;
        for (const AdWaterfallStepInfo& step : steps) {
            found += step.stepId + ", ";
        }
        Engine::Log::Info("Enabled new waterfall type: " + ToString(type) + " steps: " + found);
        if (!notFound.empty()) {
            std::string missing;
            for (const std::string& piece : notFound) {
                missing += piece + ", ";
            }
            Engine::Log::Warning(
                "Couldn't find some steps (defined serverside), waterfall type: " + ToString(type) +
                " steps: " + missing +
                ". This could mean GD thinks he can use Ad Network that is not included in the build!");
        }
    }
    return steps;
}

std::string AdWaterfallSettings::keyVerbose() {
    return "waterfall.verbose";
}

std::string AdWaterfallSettings::keyUsesNewWaterfall() {
    return "waterfall.uses.new";
}

std::string AdWaterfallSettings::keyRewardedWithInterstitial() {
    return "common.ad.rewarded.with.interstitial";
}

// Joins kind and step, as in "waterfall.rewarded.tapjoy_without_floor". The identifier is the same
// text that order strings use to name the step.
std::string AdWaterfallSettings::keyWaterfallPriority(AdWaterfallType type,
                                                      const AdWaterfallStepDefinition& definition) {
    return "waterfall." + ToLowerName(type) + "." + definition.GetStepSettingsIdentifier();
}

std::string AdWaterfallSettings::keyWaterfallListOrder(AdWaterfallType type, int index) {
    return ListKey(type, index, ".order");
}

std::string AdWaterfallSettings::keyWaterfallListWeight(AdWaterfallType type, int index) {
    return ListKey(type, index, ".weight");
}

// Here the index is more than a running number: QueueImpressionLists reads it back from the key as
// the count of watched ads, so index 3 means after 3 ads.
std::string AdWaterfallSettings::keyWaterfalImpression(AdWaterfallType type, int index) {
    return "waterfall." + ToLowerName(type) + ".impression." + std::to_string(index);
}

} // namespace Common::Waterfall
