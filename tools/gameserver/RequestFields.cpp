/*
 * Finds a request's named values and hands them out as checked texts, identifiers and integers,
 * throwing BadRequest at the first rule a value breaks. Lookups go through Find; OptionalText and
 * Id build on Text for the presence, size and UTF-8 checks, while Integer parses the found string
 * itself. GameOf and PlayerOf build on Id.
 */
#include "tools/gameserver/RequestFields.h"

#include "tools/gameserver/BadRequest.h"
#include "tools/gameserver/Limits.h"
#include "tools/gameserver/Utf8.h"

#include <charconv>

namespace Tools::GameServer {
namespace {

const std::string* FindIn(const Pairs& pairs, std::string_view name) {
    for (const auto& [key, value] : pairs) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

std::string Named(std::string_view name) {
    return std::string(name);
}

void CheckText(std::string_view name, const std::string& value, size_t maxBytes) {
    if (value.size() > maxBytes) {
        throw BadRequest(Named(name) + " is longer than " + std::to_string(maxBytes) + " bytes");
    }
    if (!IsUtf8(value)) {
        throw BadRequest(Named(name) + " is not UTF-8");
    }
}

} // namespace

RequestFields::RequestFields(Pairs query, Pairs form, std::string remoteAddress)
    : query_(std::move(query)), form_(std::move(form)), remoteAddress_(std::move(remoteAddress)) {}

const std::string* RequestFields::Find(std::string_view name) const {
    const std::string* value = FindIn(query_, name);
    // The pointer is tested, not the text, so an empty value in the query still hides a filled one
    // in the form.
    return value ? value : FindIn(form_, name);
}

std::string RequestFields::Text(std::string_view name, size_t maxBytes) const {
    const std::string* value = Find(name);
    if (!value) {
        throw BadRequest("missing " + Named(name));
    }
    CheckText(name, *value, maxBytes);
    return *value;
}

std::string RequestFields::OptionalText(std::string_view name, size_t maxBytes, std::string fallback) const {
    // The fallback stands in only for an absent name: a value sent empty stays empty, and one too
    // long still throws.
    return Find(name) ? Text(name, maxBytes) : fallback;
}

std::string RequestFields::Id(std::string_view name, size_t maxBytes) const {
    std::string value = Text(name, maxBytes);
    if (value.empty()) {
        throw BadRequest(Named(name) + " is empty");
    }
    for (char c : value) {
        // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
        // negative there and pass for control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            throw BadRequest(Named(name) + " holds a control character");
        }
    }
    return value;
}

int64_t RequestFields::Integer(std::string_view name, int64_t least, int64_t most) const {
    const std::string* value = Find(name);
    if (!value) {
        throw BadRequest("missing " + Named(name));
    }
    const char* begin = value->data();
    const char* end = begin + value->size();
    bool plus = begin != end && *begin == '+';
    if (plus) {
        ++begin;
    }
    int64_t number = 0;
    auto [stop, error] = std::from_chars(begin, end, number);
    // from_chars takes a minus but no plus, so the plus was skipped by hand: "+5" gives 5, while
    // "+-5" is refused here. Testing for an empty rest first keeps a lone "+" from being read past
    // its end. Too many digits still move `stop` to the end, so they get the range message below.
    if (begin == end || (plus && *begin == '-') || error == std::errc::invalid_argument || stop != end) {
        throw BadRequest(Named(name) + " is not a whole number");
    }
    if (error == std::errc::result_out_of_range || number < least || number > most) {
        throw BadRequest(Named(name) + " is out of range");
    }
    return number;
}

PlayerKey PlayerOf(const RequestFields& fields, std::string_view idField) {
    return {GameOf(fields), fields.Id(idField, Limits::idBytes)};
}

std::string GameOf(const RequestFields& fields) {
    return fields.Id("gamename", Limits::gameNameBytes);
}

} // namespace Tools::GameServer
