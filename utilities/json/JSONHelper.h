#pragma once

#include "utilities/extensions/InvariantNumberParser.h"
#include "utilities/extensions/NumberFormat.h"
#include "utilities/extensions/TextForm.h"
#include "utilities/json/DeserializationException.h"
#include "utilities/json/FieldDescription.h"
#include "utilities/json/Json.h"
#include "utilities/json/JsonReader.h"
#include "utilities/json/JsonTypeName.h"
#include "utilities/json/JsonValue.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Common::Utils {

namespace JsonDetail {

template <class T>
concept Range = requires(const T& range) {
    range.begin();
    range.end();
};

template <class T>
concept Text = std::is_convertible_v<const T&, std::string_view>;

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;

[[noreturn]] void ThrowShortFailure(const Json& d, const std::string& target);
[[noreturn]] void ThrowLongFailure(const Json& d, const std::string& target);
[[noreturn]] void ThrowMissingRequired(const std::string& record, const char* field);
[[noreturn]] void ThrowTooDeep();
[[noreturn]] void ThrowOverflow(const Json& d, const std::string& target);
[[noreturn]] void ThrowNumberFormat(const std::string& text);
void AppendQuoted(std::string& out, std::string_view text);
void WriteJsonValue(const Json& value, std::string& out, int level);
void Indent(std::string& out, int level);

template <class T> T Read(const Json& d, int depth);

template <class T> T ReadRangeChecked(const Json& d) {
    int64_t value = IntegerOf(d);
    if constexpr (std::is_unsigned_v<T>) {
        if (value < 0 || static_cast<uint64_t>(value) > std::numeric_limits<T>::max()) {
            ThrowOverflow(d, JsonTypeName<T>());
        }
    } else {
        if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
            ThrowOverflow(d, JsonTypeName<T>());
        }
    }
    return static_cast<T>(value);
}

// A record: every described field that the map names is set; a missing Required field refuses
// the record; other fields keep their constructed values.
template <class T> T ReadRecord(const Json& d, int depth) {
    T result{};
    ForEachField<T>([&](const auto& field) {
        using Field = std::decay_t<decltype(field)>;
        if constexpr (!Field::isConstant) {
            auto member = d.find(field.name);
            if (member != d.end()) {
                field.Get(result) = Read<typename Field::Value>(*member, depth + 1);
            } else if (field.required) {
                ThrowMissingRequired(JsonTypeName<T>(), field.name);
            }
        }
    });
    return result;
}

// The conversion rules, tried in order; the first rule whose target matches T decides. A null
// value gives the empty value of T (zero, false, the empty text, an empty list, map or
// constructed record); std::optional and std::shared_ptr targets tell it apart as empty.
template <class T> T Read(const Json& d, int depth) {
    static_assert(!std::is_same_v<T, char>, "map characters as strings");
    if (depth > MaxJsonDepth) {
        ThrowTooDeep();
    }
    const JsonKind kind = KindOf(d);
    if constexpr (std::is_same_v<T, Json>) {
        return d;
    } else if constexpr (std::is_same_v<T, double>) {
        if (kind == JsonKind::Float || kind == JsonKind::Integer) {
            return FloatOf(d);
        }
        if (kind != JsonKind::Null) {
            ThrowShortFailure(d, JsonTypeName<T>());
        }
        return 0.0;
    } else if constexpr (std::is_same_v<T, float>) {
        double value = 0;
        if (kind == JsonKind::Float || kind == JsonKind::Integer) {
            value = FloatOf(d);
        } else if (kind == JsonKind::String) {
            const std::string& text = d.template get_ref<const std::string&>();
            auto parsed =
                InvariantNumberParser::ParseDouble(text, NumberStyles::Float | NumberStyles::AllowThousands);
            if (parsed.status == InvariantNumberParser::Status::BadFormat) {
                ThrowNumberFormat(text);
            }
            if (parsed.status == InvariantNumberParser::Status::Overflow ||
                std::isinf(static_cast<float>(parsed.value))) {
                ThrowOverflow(d, JsonTypeName<T>());
            }
            value = parsed.value;
        } else if (kind != JsonKind::Null) {
            ThrowShortFailure(d, JsonTypeName<T>());
        }
        return static_cast<float>(value);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        if (kind == JsonKind::Integer) {
            return ReadRangeChecked<int32_t>(d);
        }
        if (kind == JsonKind::Null) {
            return 0;
        }
        std::optional<int32_t> parsed = InvariantNumberParser::ParseInt32(TextFormOf(d), NumberStyles::Any);
        if (!parsed) {
            ThrowShortFailure(d, JsonTypeName<T>());
        }
        return *parsed;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        if (kind == JsonKind::Integer) {
            return IntegerOf(d);
        }
        if (kind != JsonKind::Null) {
            ThrowShortFailure(d, JsonTypeName<T>());
        }
        return 0;
    } else if constexpr (Number<T>) {
        // The 8- and 16-bit integers and the unsigned ones: from integers only, range-checked.
        if (kind == JsonKind::Integer) {
            return ReadRangeChecked<T>(d);
        }
        if (kind != JsonKind::Null) {
            ThrowShortFailure(d, JsonTypeName<T>());
        }
        return 0;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return TextFormOf(d);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (kind == JsonKind::Boolean) {
            return d.template get<bool>();
        }
        if (kind != JsonKind::Null) {
            ThrowShortFailure(d, JsonTypeName<T>());
        }
        return false;
    } else if constexpr (IsSpecialisation<T, std::optional>::value) {
        return kind == JsonKind::Null ? T() : T(Read<typename T::value_type>(d, depth));
    } else if constexpr (IsSpecialisation<T, std::shared_ptr>::value) {
        using Element = typename T::element_type;
        return kind == JsonKind::Null ? T() : std::make_shared<Element>(Read<Element>(d, depth));
    } else {
        static_assert(ListLike<T> || MapLike<T> || DescribedRecord<T>,
                      "the JSON mapper reads numbers, booleans, strings, Json, lists, maps, std::optional, "
                      "std::shared_ptr and records with a FieldDescription");
        if (kind == JsonKind::Null) {
            return T{};
        }
        if constexpr (ListLike<T>) {
            if (kind == JsonKind::List) {
                T result;
                for (const Json& item : d) {
                    result.push_back(Read<typename T::value_type>(item, depth + 1));
                }
                return result;
            }
            if (kind != JsonKind::Map || !d.empty()) {
                ThrowShortFailure(d, JsonTypeName<T>());
            }
            return T{};
        } else {
            if (kind == JsonKind::Map) {
                if constexpr (DescribedRecord<T>) {
                    return ReadRecord<T>(d, depth);
                } else if constexpr (std::is_same_v<typename T::key_type, std::string>) {
                    T result;
                    for (auto member = d.begin(); member != d.end(); ++member) {
                        result.insert_or_assign(member.key(),
                                                Read<typename T::mapped_type>(member.value(), depth + 1));
                    }
                    return result;
                } else {
                    ThrowLongFailure(d, JsonTypeName<T>());
                }
            }
            if constexpr (MapLike<T>) {
                if (kind == JsonKind::List && d.empty()) {
                    return T{};
                }
            }
            ThrowLongFailure(d, JsonTypeName<T>());
        }
    }
}

template <class T> void Write(const T& ob, std::string& out, int level, bool intend);

template <class T> void WriteMember(std::string_view name, const T& value, std::string& out, int level) {
    Indent(out, level);
    AppendQuoted(out, name);
    out += " : ";
    Write(value, out, level, false);
}

// The `count` members of an object, each on a line of its own one level deeper and all but the
// last followed by a comma, then the closing brace on a line at `level`.
template <class Members> void WriteObject(const Members& members, size_t count, std::string& out, int level) {
    out += "{\n";
    size_t index = 0;
    for (const auto& [key, value] : members) {
        WriteMember(TextForm(key), value, out, level + 1);
        if (++index < count) {
            out += ',';
        }
        out += '\n';
    }
    Indent(out, level);
    out += '}';
}

// The items of an array, each on a line of its own one level deeper, then the closing bracket on
// a line at `level`.
template <class Items> void WriteArray(const Items& items, std::string& out, int level) {
    out += '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first) {
            out += ',';
        }
        first = false;
        out += '\n';
        Write(item, out, level + 1, true);
    }
    out += '\n';
    Indent(out, level);
    out += ']';
}

template <class T> void Write(const T& ob, std::string& out, int level, bool intend) {
    static_assert(!std::is_same_v<T, char>, "write characters as strings");
    if (intend) {
        Indent(out, level);
    }
    if constexpr (Nullable<T>) {
        if (ob) {
            Write(*ob, out, level, false);
        } else {
            out += "null";
        }
    } else if constexpr (std::is_same_v<T, Json>) {
        WriteJsonValue(ob, out, level);
    } else if constexpr (Text<T>) {
        AppendQuoted(out, ob);
    } else if constexpr (std::is_same_v<T, bool>) {
        out += ob ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        out += std::to_string(ob);
    } else if constexpr (std::is_floating_point_v<T>) {
        // JSON has no text for not-a-number and the infinities.
        out += std::isfinite(ob) ? TextForm(ob) : "null";
    } else if constexpr (MapLike<T>) {
        WriteObject(ob, ob.size(), out, level);
    } else if constexpr (Range<T>) {
        WriteArray(ob, out, level);
    } else if constexpr ((FieldCount<T>() > 0)) {
        out += '{';
        bool first = true;
        ForEachField<T>([&](const auto& field) {
            if constexpr (!std::decay_t<decltype(field)>::isConstant) {
                if (!first) {
                    out += ',';
                }
                first = false;
                out += '\n';
                WriteMember(field.name, field.Get(ob), out, level + 1);
            }
        });
        out += '\n';
        Indent(out, level);
        out += '}';
    } else {
        // No public field: the value's text form.
        out += TextForm(ob);
    }
}

} // namespace JsonDetail

// The mapper between JSON and the game's typed values (records by public field name, lists,
// maps, numbers, texts and booleans) and the tab-indented JSON writer.
class JSONHelper {
public:
    // Maps a parsed value onto T. Throws DeserializationException when a value does not fit its
    // target, DeserializationConstraintException for a missing Required field, std::overflow_error
    // for an integer outside its target's range and std::invalid_argument for a string that is no
    // number where a 32-bit float is asked for.
    template <class T> static T Deserialize(const Json& d) { return JsonDetail::Read<T>(d, 0); }
    // Parses the text first; text that is not JSON maps as null (nothing for std::optional).
    template <class T> static T Deserialize(std::string_view d) { return Deserialize<T>(ParseJson(d)); }
    template <class T> static T Deserialize(const std::string& d) {
        return Deserialize<T>(std::string_view(d));
    }
    template <class T> static T Deserialize(const char* d) { return Deserialize<T>(std::string_view(d)); }

    // The JSON text of ob at nesting level `intendation` (that many tabs), beginning with those
    // tabs when intend is true. Null gives exactly "null".
    template <class T, std::same_as<bool> Intend>
    static std::string ToJSON(const T& ob, int intendation, Intend intend) {
        if constexpr (JsonDetail::Nullable<T>) {
            if (!ob) {
                return "null";
            }
        }
        std::string result;
        JsonDetail::Write(ob, result, intendation, intend);
        return result;
    }
    template <class T, std::same_as<bool> Intend>
    static void ToJSON(const T& ob, std::string& result, int intendation, Intend intend) {
        JsonDetail::Write(ob, result, intendation, intend);
    }
    // One named member: the tabs, the quoted name, " : " and the value at the same level.
    template <class T> static std::string ToJSON(std::string_view fieldName, const T& ob, int intendation) {
        std::string result;
        JsonDetail::WriteMember(fieldName, ob, result, intendation);
        return result;
    }
    template <class T>
    static void ToJSON(std::string_view fieldName, const T& ob, std::string& result, int intendation) {
        JsonDetail::WriteMember(fieldName, ob, result, intendation);
    }
    // Appends `intendation` tabs (none for 0 or less).
    static void Intend(std::string& sb, int intendation) { JsonDetail::Indent(sb, intendation); }

    // A list wrapped into a record of one field, for writers of plain records.
    template <class T> struct Wrapper {
        std::vector<T> Items;
        static auto FieldDescription() { return std::tuple{Field("Items", &Wrapper::Items)}; }
    };
    // {"Items": [...]} in compact form, or indented by four spaces with prettyPrint.
    template <class T> static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        return ParseJson(ToJSON(Wrapper<T>{array}, 0, true)).dump(prettyPrint ? 4 : -1);
    }
    template <class T> static std::vector<T> FromJson(std::string_view json) {
        return Deserialize<Wrapper<T>>(json).Items;
    }
};

} // namespace Common::Utils
