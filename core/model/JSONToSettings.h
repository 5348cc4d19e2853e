#pragma once

#include "core/model/ModelDescription.h"
#include "core/model/Settings.h"
#include "utilities/json/Json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Common::Model {

// Turns a decoded JSON object into a Settings by the kinds that a ModelDescription declares. Each
// member's value is taken in its text form (a string as it is, an integer in decimal, another
// number in the invariant general form, a boolean as "True" or "False") and stored in the
// declared kind; undeclared keys are texts. A value that does not convert throws
// std::invalid_argument and ends the whole conversion (nothing partial comes back). A JSON null
// counts as no result.
class JSONToSettings {
public:
    // Silent about undeclared keys; a root that is not an object is dumped for diagnosis.
    static std::optional<Settings> ParseTwoStepsTranslations(const Common::Utils::Json& jsonSettings,
                                                             const ModelDescription& jsonDescription);
    static std::optional<Settings> ParseTwoStepsSettings(const Common::Utils::Json& jsonSettings,
                                                         const ModelDescription& jsonDescription);
    // Warns about every undeclared key.
    static std::optional<Settings> ParseGetContentModel(const Common::Utils::Json& jsonSettings,
                                                        const ModelDescription& jsonDescription);

    // Invariant-culture numbers in every number style; failures throw std::invalid_argument with
    // "Couldn't convert <text> to int!" (" to float!", " to bool!").
    static int32_t ParseInt(const std::string& value);
    static float ParseFloat(const std::string& value);
    // "true" or "false" in any letter case (white space around allowed), else an integer that is
    // true when it is not 0.
    static bool ParseBool(const std::string& value);

    // Logs the value's type and text; a list also its length and every element, prefixed " -".
    static void TroubleshootJsonResultData(const Common::Utils::Json& data,
                                           const std::string& logPrefix = "");

private:
    static std::optional<Settings> Parse(const Common::Utils::Json& jsonSettings,
                                         const ModelDescription& jsonDescription, bool getContent);
};

} // namespace Common::Model
