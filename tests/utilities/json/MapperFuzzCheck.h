#pragma once

#include "tests/utilities/json/MapperTestRecords.h"
#include "utilities/json/JSONHelper.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace MapperTest {

// Maps arbitrary text through the mapper and the writer. Answers an empty text when everything
// held: mapping either succeeds or fails with one of the mapper's documented errors, and what
// the writer makes of a successful result is JSON that a standard parser accepts. Any other
// exception escapes, and memory errors are the sanitiser's to find.
inline std::string CheckMapperOn(std::string_view text) {
    using Common::Utils::Json;
    using Common::Utils::JSONHelper;
    auto acceptedByStandardParser = [](const std::string& written) {
        return Json::accept(written) || written == "null";
    };
    try {
        Outer outer = JSONHelper::Deserialize<Outer>(text);
        if (!acceptedByStandardParser(JSONHelper::ToJSON(outer, 0, true))) {
            return "record written as invalid JSON";
        }
    } catch (const Common::Utils::DeserializationException&) {
    } catch (const Common::Utils::DeserializationConstraintException&) {
    } catch (const std::overflow_error&) {
    } catch (const std::invalid_argument&) {
    }
    try {
        Json any = JSONHelper::Deserialize<Json>(text);
        if (!acceptedByStandardParser(JSONHelper::ToJSON(any, 0, true))) {
            return "value written as invalid JSON";
        }
        JSONHelper::Deserialize<std::map<std::string, std::vector<int32_t>>>(any);
    } catch (const Common::Utils::DeserializationException&) {
    } catch (const std::overflow_error&) {
    }
    return "";
}

} // namespace MapperTest
