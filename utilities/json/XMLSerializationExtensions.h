#pragma once

#include "engine/device/Application.h"
#include "engine/runtime/Runtime.h"
#include "utilities/json/EngineExtensions.h"
#include "utilities/json/FieldDescription.h"
#include "utilities/json/FileExtensions.h"
#include "utilities/json/Json.h"
#include "utilities/json/JsonTypeName.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Common::Utils {

namespace XmlDetail {

using JsonDetail::IsSpecialisation;
using JsonDetail::Nullable;

template <class T> bool IsNullObject(const T& object) {
    if constexpr (Nullable<T>) {
        return !object;
    } else {
        return false;
    }
}

template <class T> struct Underlying { using Type = T; };
template <class T> struct Underlying<std::optional<T>> { using Type = T; };
template <class T> struct Underlying<std::shared_ptr<T>> { using Type = T; };

// The root element: a record's short type name, "value" for anything else.
template <class T> std::string RootName() {
    if constexpr (DescribedRecord<T>) {
        return Engine::Type::Of<T>().Name();
    } else {
        return "value";
    }
}

[[noreturn]] inline void Fail(const std::string& what) {
    throw std::runtime_error("XML: " + what);
}

template <class T> void WriteValue(pugi::xml_node node, const T& value) {
    static_assert(!std::is_same_v<T, char>, "store characters as strings");
    if constexpr (Nullable<T>) {
        if (value) {
            WriteValue(node, *value);
        } else {
            node.append_attribute("nil") = "true";
        }
    } else if constexpr (std::is_same_v<T, Json>) {
        node.text() = value.dump().c_str();
    } else if constexpr (std::is_same_v<T, std::string>) {
        node.text() = value.c_str();
    } else if constexpr (std::is_same_v<T, bool>) {
        node.text() = value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value); // shortest exact form
        node.text() = std::string(buffer, result.ptr).c_str();
    } else if constexpr (JsonDetail::MapLike<T>) {
        for (const auto& [key, entry] : value) {
            pugi::xml_node item = node.append_child("item");
            WriteValue(item.append_child("key"), key);
            WriteValue(item.append_child("value"), entry);
        }
    } else if constexpr (JsonDetail::ListLike<T>) {
        for (const auto& item : value) {
            WriteValue(node.append_child("item"), static_cast<const typename T::value_type&>(item));
        }
    } else {
        static_assert(DescribedRecord<T>,
                      "the XML serialiser stores numbers, booleans, strings, Json, lists, maps, "
                      "std::optional, std::shared_ptr and records with a FieldDescription");
        ForEachField<T>([&](const auto& field) {
            if constexpr (!std::decay_t<decltype(field)>::isStatic) {
                WriteValue(node.append_child(field.name), field.Get(value));
            }
        });
    }
}

template <class T> T ReadNumber(pugi::xml_node node) {
    std::string text = node.text().get();
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        Fail("\"" + text + "\" in <" + node.name() + "> is not a " + JsonTypeName<T>());
    }
    return value;
}

// A missing element reads as the empty value (null for std::optional and std::shared_ptr).
template <class T> T ReadValue(pugi::xml_node node) {
    if constexpr (Nullable<T>) {
        if (!node || node.attribute("nil").as_bool()) {
            return T();
        }
        using Element = typename Underlying<T>::Type;
        if constexpr (IsSpecialisation<T, std::optional>::value) {
            return T(ReadValue<Element>(node));
        } else {
            return std::make_shared<Element>(ReadValue<Element>(node));
        }
    } else if constexpr (std::is_same_v<T, Json>) {
        return node ? Json::parse(node.text().get(), nullptr, false) : Json();
    } else {
        if (!node) {
            return T{};
        }
        if constexpr (std::is_same_v<T, std::string>) {
            return node.text().get();
        } else if constexpr (std::is_same_v<T, bool>) {
            std::string_view text = node.text().get();
            if (text != "true" && text != "false") {
                Fail("\"" + std::string(text) + "\" in <" + node.name() + "> is not a bool");
            }
            return text == "true";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return ReadNumber<T>(node);
        } else if constexpr (JsonDetail::MapLike<T>) {
            T result;
            for (pugi::xml_node item : node.children("item")) {
                result.insert_or_assign(ReadValue<typename T::key_type>(item.child("key")),
                                        ReadValue<typename T::mapped_type>(item.child("value")));
            }
            return result;
        } else if constexpr (JsonDetail::ListLike<T>) {
            T result;
            for (pugi::xml_node item : node.children("item")) {
                result.push_back(ReadValue<typename T::value_type>(item));
            }
            return result;
        } else {
            T result{};
            ForEachField<T>([&](const auto& field) {
                using Field = std::decay_t<decltype(field)>;
                if constexpr (!Field::isStatic) {
                    if (pugi::xml_node child = node.child(field.name)) {
                        field.Get(result) = ReadValue<typename Field::Value>(child);
                    }
                }
            });
            return result;
        }
    }
}

// The document of an object: the declaration, then the root element holding the object.
template <class T> pugi::xml_document MakeDocument(const T& object) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    WriteValue(document.append_child(RootName<T>().c_str()), object);
    return document;
}

constexpr unsigned ParseOptions = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata;

template <class T> T ReadDocument(const pugi::xml_document& document, const pugi::xml_parse_result& parsed) {
    if (!parsed) {
        Fail(std::string("malformed document: ") + parsed.description());
    }
    pugi::xml_node root = document.document_element();
    if (RootName<T>() != root.name()) {
        Fail(std::string("the root <") + root.name() + "> is not a " + RootName<T>());
    }
    return ReadValue<T>(root);
}

inline std::filesystem::path PathIn(const std::filesystem::path& folder, std::string_view folderName,
                                    std::string_view filename) {
    std::filesystem::path path = folder;
    if (!folderName.empty()) {
        path /= folderName;
    }
    return path / filename;
}

inline std::filesystem::path DataFolder() {
    return Engine::Runtime::Exists() ? Engine::Runtime::Current().config().dataDir : std::filesystem::path();
}

} // namespace XmlDetail

// Objects as XML: the root element names the record's type and every instance field is a child
// element. Records describe their fields as for the JSON mapper. Serialiser errors (malformed
// XML, a value of the wrong kind, a root of another type, an unwritable file) are
// std::runtime_error or the file system's own errors.
namespace XMLSerializationExtensions {

// The XML text, unindented, with the declaration; the empty text for a null object.
template <class T> std::string XMLSerialize_ToString(const T& objToSerialize) {
    if (XmlDetail::IsNullObject(objToSerialize)) {
        return "";
    }
    if constexpr (XmlDetail::Nullable<T>) {
        return XMLSerialize_ToString(*objToSerialize);
    } else {
        std::ostringstream text;
        XmlDetail::MakeDocument(objToSerialize).save(text, "", pugi::format_raw, pugi::encoding_utf8);
        return text.str();
    }
}

// The XML text as UTF-8 bytes behind a byte-order mark; no bytes for a null object.
template <class T> std::vector<uint8_t> XMLSerialize_ToArray(const T& objToSerialize) {
    return EngineExtensions::UnityStringToBytes(XMLSerialize_ToString(objToSerialize));
}

// Nothing for an empty text.
template <class T> std::optional<T> XMLDeserialize_ToObject(std::string_view strSerial) {
    if (strSerial.empty()) {
        return std::nullopt;
    }
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(strSerial.data(), strSerial.size(),
                                                         XmlDetail::ParseOptions, pugi::encoding_utf8);
    return XmlDetail::ReadDocument<T>(document, parsed);
}

template <class T> std::optional<T> XMLDeserialize_ToObject(const std::vector<uint8_t>& objSerial) {
    if (objSerial.empty()) {
        return std::nullopt;
    }
    return XMLDeserialize_ToObject<T>(EngineExtensions::UnityBytesToString(objSerial));
}

// Creates the file's folder when missing and writes the object (UTF-8, with the declaration).
// Nothing for a null object or an empty path.
template <class T> void XMLSerialize_AndSaveTo(const T& objToSerialize, const std::filesystem::path& path) {
    if (XmlDetail::IsNullObject(objToSerialize) || path.empty()) {
        return;
    }
    FileExtensions::CreateDirectoryIfNotExists(path.string());
    std::string text = XMLSerialize_ToString(objToSerialize);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) {
        XmlDetail::Fail("cannot write " + path.string());
    }
}

// Saves under the persistent data folder, in folderName when it is not empty. Nothing for a
// null object or an empty filename.
template <class T>
void XMLSerialize_AndSaveToPersistentDataPath(const T& objToSerialize, std::string_view folderName,
                                              std::string_view filename) {
    if (XmlDetail::IsNullObject(objToSerialize) || filename.empty()) {
        return;
    }
    XMLSerialize_AndSaveTo(
        objToSerialize, XmlDetail::PathIn(Engine::Application::persistentDataPath(), folderName, filename));
}
// Saves under the persistent data folder too: the application's own data folder is read-only.
template <class T>
void XMLSerialize_AndSaveToDataPath(const T& objToSerialize, std::string_view folderName,
                                    std::string_view filename) {
    XMLSerialize_AndSaveToPersistentDataPath(objToSerialize, folderName, filename);
}

// Nothing for an empty path or a missing file.
template <class T> std::optional<T> XMLDeserialize_AndLoadFrom(const std::filesystem::path& path) {
    if (path.empty() || !std::filesystem::exists(path)) {
        return std::nullopt;
    }
    pugi::xml_document document;
    pugi::xml_parse_result parsed =
        document.load_file(path.c_str(), XmlDetail::ParseOptions, pugi::encoding_auto);
    return XmlDetail::ReadDocument<T>(document, parsed);
}

template <class T>
std::optional<T> XMLDeserialize_AndLoadFromPersistentDataPath(std::string_view filename,
                                                              std::string_view folderName) {
    if (filename.empty()) {
        return std::nullopt;
    }
    return XMLDeserialize_AndLoadFrom<T>(
        XmlDetail::PathIn(Engine::Application::persistentDataPath(), folderName, filename));
}

// From the application's own data folder (the built-in resources' root).
template <class T>
std::optional<T> XMLDeserialize_AndLoadFromDataPath(std::string_view filename, std::string_view folderName) {
    if (filename.empty()) {
        return std::nullopt;
    }
    return XMLDeserialize_AndLoadFrom<T>(XmlDetail::PathIn(XmlDetail::DataFolder(), folderName, filename));
}

} // namespace XMLSerializationExtensions

} // namespace Common::Utils
