#pragma once

#include "engine/device/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/xml/XmlDocument.h"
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

template <class T> void WriteValue(Engine::XmlNode node, const T& value) {
    static_assert(!std::is_same_v<T, char>, "store characters as strings");
    if constexpr (Nullable<T>) {
        if (value) {
            WriteValue(node, *value);
        } else {
            node.SetAttribute("nil", "true");
        }
    } else if constexpr (std::is_same_v<T, Json>) {
        node.SetText(value.dump());
    } else if constexpr (std::is_same_v<T, std::string>) {
        node.SetText(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        node.SetText(value ? "true" : "false");
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value); // shortest exact form
        node.SetText(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
    } else if constexpr (JsonDetail::MapLike<T>) {
        for (const auto& [key, entry] : value) {
            Engine::XmlNode item = node.AppendChild("item");
            WriteValue(item.AppendChild("key"), key);
            WriteValue(item.AppendChild("value"), entry);
        }
    } else if constexpr (JsonDetail::ListLike<T>) {
        for (const auto& item : value) {
            WriteValue(node.AppendChild("item"), static_cast<const typename T::value_type&>(item));
        }
    } else {
        static_assert(DescribedRecord<T>,
                      "the XML serialiser stores numbers, booleans, strings, Json, lists, maps, "
                      "std::optional, std::shared_ptr and records with a FieldDescription");
        ForEachField<T>([&](const auto& field) {
            if constexpr (!std::decay_t<decltype(field)>::isStatic) {
                WriteValue(node.AppendChild(field.name), field.Get(value));
            }
        });
    }
}

template <class T> T ReadNumber(Engine::XmlNode node) {
    std::string text = node.Text();
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        Fail("\"" + text + "\" in <" + node.Name() + "> is not a " + JsonTypeName<T>());
    }
    return value;
}

// A missing element reads as the empty value (null for std::optional and std::shared_ptr).
template <class T> T ReadValue(Engine::XmlNode node) {
    if constexpr (Nullable<T>) {
        if (!node || node.AttributeIsTrue("nil")) {
            return T();
        }
        using Element = typename Underlying<T>::Type;
        if constexpr (IsSpecialisation<T, std::optional>::value) {
            return T(ReadValue<Element>(node));
        } else {
            return std::make_shared<Element>(ReadValue<Element>(node));
        }
    } else if constexpr (std::is_same_v<T, Json>) {
        return node ? Json::parse(node.Text(), nullptr, false) : Json();
    } else {
        if (!node) {
            return T{};
        }
        if constexpr (std::is_same_v<T, std::string>) {
            return node.Text();
        } else if constexpr (std::is_same_v<T, bool>) {
            std::string text = node.Text();
            if (text != "true" && text != "false") {
                Fail("\"" + text + "\" in <" + node.Name() + "> is not a bool");
            }
            return text == "true";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return ReadNumber<T>(node);
        } else if constexpr (JsonDetail::MapLike<T>) {
            T result;
            for (Engine::XmlNode item : node.Children("item")) {
                result.insert_or_assign(ReadValue<typename T::key_type>(item.Child("key")),
                                        ReadValue<typename T::mapped_type>(item.Child("value")));
            }
            return result;
        } else if constexpr (JsonDetail::ListLike<T>) {
            T result;
            for (Engine::XmlNode item : node.Children("item")) {
                result.push_back(ReadValue<typename T::value_type>(item));
            }
            return result;
        } else {
            T result{};
            ForEachField<T>([&](const auto& field) {
                using Field = std::decay_t<decltype(field)>;
                if constexpr (!Field::isStatic) {
                    if (Engine::XmlNode child = node.Child(field.name)) {
                        field.Get(result) = ReadValue<typename Field::Value>(child);
                    }
                }
            });
            return result;
        }
    }
}

// The document of an object: the declaration, then the root element holding the object.
template <class T> Engine::XmlDocument MakeDocument(const T& object) {
    Engine::XmlDocument document;
    WriteValue(document.CreateRoot(RootName<T>()), object);
    return document;
}

template <class T>
T ReadDocument(const Engine::XmlDocument& document, bool parsed, const std::string& error) {
    if (!parsed) {
        Fail("malformed document: " + error);
    }
    Engine::XmlNode root = document.Root();
    if (RootName<T>() != root.Name()) {
        Fail("the root <" + root.Name() + "> is not a " + RootName<T>());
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
        return XmlDetail::MakeDocument(objToSerialize).ToString();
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
    Engine::XmlDocument document;
    std::string error;
    const bool parsed = document.Parse(strSerial, error);
    return XmlDetail::ReadDocument<T>(document, parsed, error);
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
    Engine::XmlDocument document;
    std::string error;
    const bool parsed = document.Load(path, error);
    return XmlDetail::ReadDocument<T>(document, parsed, error);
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
