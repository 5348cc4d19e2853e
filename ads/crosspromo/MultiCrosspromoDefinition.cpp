/*
 * Picks one campaign out of a batch reply and leaves reading its fields to the single-campaign
 * parser. ParseMultiDefinitionParameters throws on a malformed result, and TryParseFromJSON turns
 * that into a logged false.
 */
#include "ads/crosspromo/MultiCrosspromoDefinition.h"

#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "utilities/json/JsonReader.h"

#include <exception>
#include <stdexcept>

namespace Common::Managers {

using Common::Utils::Json;

bool MultiCrosspromoDefinition::ParseMultiDefinitionParameters(const Json& result, int index,
                                                               MultiCrosspromoDefinition& definition) {
    if (!result.is_array()) {
        throw std::runtime_error("the result is not an array");
    }
    // Checked here because indexing a constant Json array does not check the range. With two
    // campaigns, 0 and 1 pass and 2 throws.
    if (index < 0 || static_cast<size_t>(index) >= result.size()) {
        throw std::runtime_error("the result holds no campaign " + std::to_string(index));
    }
    return ParseDefinitionParameters(result[static_cast<size_t>(index)], definition);
}

bool MultiCrosspromoDefinition::TryParseFromJSON(const std::string& json,
                                                 std::shared_ptr<MultiCrosspromoDefinition>& definition, int index) {
    // Cleared first and set only after a full parse, so a caller never sees an old or half-filled
    // campaign after false.
    definition.reset();
    try {
        auto parsed = std::make_shared<MultiCrosspromoDefinition>();
        if (!ParseMultiDefinitionParameters(ResultOf(Common::Utils::ParseJson(json)), index, *parsed)) {
            return false;
        }
        definition = std::move(parsed);
        return true;
    } catch (const std::exception& failure) {
        Engine::Log::Warning("Crosspromo parse exception: " + Engine::OutsideText(failure.what()));
        return false;
    }
}

} // namespace Common::Managers
