/*
 * Defines a small record and a larger one built from it, covering nested lists, maps, an optional,
 * raw JSON and several number widths. FieldDescription ties each JSON name to a member, and the
 * defaulted equality lets a test compare a whole record after a round trip.
 */
#pragma once

#include "utilities/json/FieldDescription.h"
#include "utilities/json/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Records shared by the mapper's tests.
namespace MapperTest {

using Common::Utils::Constant;
using Common::Utils::Field;
using Common::Utils::Required;

struct Inner {
    int32_t id = 0;
    std::vector<std::string> tags;
    bool operator==(const Inner&) const = default;
    static auto FieldDescription() {
        return std::tuple{
            Field("id", &Inner::id),
            Field("tags", &Inner::tags),
        };
    }
};

struct Outer {
    std::vector<Inner> items;
    std::map<std::string, std::vector<float>> curves;
    std::map<std::string, Inner> byName;
    std::optional<Inner> extra;
    std::vector<std::vector<int64_t>> grid;
    Common::Utils::Json any;
    int64_t big = 0;
    double ratio = 0;
    float scale = 0;
    uint8_t level = 0;
    bool flag = false;
    std::string text;
    bool operator==(const Outer&) const = default;
    // A new member has to be listed here too. Equality compares every member, so an unlisted one
    // with a non-default value makes the round trip unequal.
    static auto FieldDescription() {
        return std::tuple{
            Field("items", &Outer::items), Field("curves", &Outer::curves), Field("byName", &Outer::byName),
            Field("extra", &Outer::extra), Field("grid", &Outer::grid),     Field("any", &Outer::any),
            Field("big", &Outer::big),     Field("ratio", &Outer::ratio),   Field("scale", &Outer::scale),
            Field("level", &Outer::level), Field("flag", &Outer::flag),     Field("text", &Outer::text),
        };
    }
};

} // namespace MapperTest
