/*
 * Turns the text of a server reply into a campaign record. TryParseFromJSON drives it: the text is
 * parsed, ResultOf picks the "result" member, and ParseDefinitionParameters copies the campaign's
 * members over by way of TextOf and DurationOf. The helpers report trouble by throwing, and
 * TryParseFromJSON turns each std::exception into false. No picture is loaded here, so a freshly
 * parsed campaign is not yet valid: IsValid needs texture or isGif set by a later step.
 */
#include "ads/crosspromo/CrosspromoDefinition.h"

#include "engine/resources/Asset.h"
#include "utilities/extensions/InvariantNumberParser.h"
#include "utilities/json/JsonReader.h"

#include <cmath>
#include <exception>
#include <sstream>
#include <stdexcept>

namespace Common::Managers {
namespace {

using Common::Utils::Json;
using Common::Utils::InvariantNumberParser;
using Common::Utils::NumberStyles;

// A member's value in its text form: a text as it is, a number or a boolean as JSON writes it.
std::string TextOf(const Json& campaign, const char* key) {
    auto it = campaign.find(key);
    if (it == campaign.end()) {
        throw std::runtime_error(std::string("no \"") + key + "\"");
    }
    if (it->is_string()) {
        return it->get<std::string>();
    }
    // Lets the server send 42 or "42" for the same member: both give the text 42. A null, an array
    // or an object is refused below.
    if (it->is_number() || it->is_boolean()) {
        return it->dump();
    }
    throw std::runtime_error(std::string("\"") + key + "\" is not a text or a number");
}

// Whole numbers are tried first, so 15 and "15" both give 15.0; a text such as 2.5 goes on to the
// double parser. A boolean gets through TextOf as "true" but is refused here.
float DurationOf(const std::string& text) {
    if (std::optional<int32_t> whole = InvariantNumberParser::ParseInt32(text, NumberStyles::Any)) {
        return static_cast<float>(*whole);
    }
    InvariantNumberParser::DoubleResult number =
        InvariantNumberParser::ParseDouble(text, NumberStyles::Float | NumberStyles::AllowThousands);
    if (number.status != InvariantNumberParser::Status::Ok || !std::isfinite(number.value)) {
        throw std::runtime_error("\"duration\" is not a number: " + text);
    }
    return static_cast<float>(number.value);
}

// A stream drops trailing zeros: 15.0 shows as 15, where std::to_string would give 15.000000.
std::string Shown(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

bool CrosspromoDefinition::IsValid() const {
    return (isGif || texture) && !clickUrl.empty();
}

std::string CrosspromoDefinition::ToString() const {
    std::string text;
    if (texture) {
        text += "texture size: " + std::to_string(texture->width()) + " / " + std::to_string(texture->height());
    }
    return text + " url: " + clickUrl + " duration: " + Shown(duration) + " crosspromoId: " + campaignId +
           " bannerId: " + bannerId;
}

void CrosspromoDefinition::ParseErrorAndThrow(const Json& error) {
    std::string text = "Crosspromo response error:";
    if (error.is_object()) {
        for (const auto& [key, value] : error.items()) {
            text += "\n" + key + " --> " + (value.is_string() ? value.get<std::string>() : value.dump());
        }
    } else {
        text += "\n" + error.dump();
    }
    throw std::runtime_error(text);
}

const Json& CrosspromoDefinition::ResultOf(const Json& reply) {
    if (!reply.is_object()) {
        throw std::runtime_error("the reply is not a JSON object");
    }
    // Looked up before "result", so a reply holding both counts as an error, and so does one whose
    // "error" is null.
    if (auto error = reply.find("error"); error != reply.end()) {
        ParseErrorAndThrow(*error);
    }
    auto result = reply.find("result");
    if (result == reply.end()) {
        throw std::runtime_error("the reply has no \"result\"");
    }
    // The reference points into reply, which must outlive its use.
    return *result;
}

bool CrosspromoDefinition::ParseDefinitionParameters(const Json& campaign, CrosspromoDefinition& definition) {
    if (!campaign.is_object()) {
        throw std::runtime_error("a campaign is not a JSON object");
    }
    // Only the text "false" switches a campaign off.
    const auto enabled = campaign.find("enabled");
    if (enabled == campaign.end()) {
        throw std::runtime_error("no \"enabled\"");
    }
    const bool disabled = enabled->is_string() && enabled->get<std::string>() == "false";
    definition.textureUrl = TextOf(campaign, "imageUrl");
    definition.clickUrl = TextOf(campaign, "hrefUrl");
    definition.campaignId = TextOf(campaign, "campaignId");
    definition.bannerId = TextOf(campaign, "bannerId");
    definition.duration = DurationOf(TextOf(campaign, "duration"));
    // Answered only after the members are read, so a disabled campaign that lacks one throws
    // instead of giving false.
    return !disabled;
}

bool CrosspromoDefinition::TryParseFromJSON(const std::string& json, std::shared_ptr<CrosspromoDefinition>& definition) {
    definition.reset();
    try {
        // Filled apart from the caller's pointer, so a throw halfway leaves that pointer null
        // rather than half filled.
        auto parsed = std::make_shared<CrosspromoDefinition>();
        if (!ParseDefinitionParameters(ResultOf(Common::Utils::ParseJson(json)), *parsed)) {
            return false;
        }
        definition = std::move(parsed);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace Common::Managers
