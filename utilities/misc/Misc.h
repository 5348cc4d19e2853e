#pragma once

#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/random/Random.h"
#include "engine/resources/Asset.h"
#include "engine/scenes/Scene.h"
#include "utilities/json/FieldDescription.h"
#include "utilities/json/JSONHelper.h"
#include "utilities/json/Json.h"
#include "utilities/misc/CopyComponents.h"

#include <cstdint>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Common::Utils {

// Small helpers without a home of their own.
class Misc {
public:
    // A colour from six (red, green, blue) or eight (with alpha) hexadecimal digits, "#" ignored;
    // magenta for fewer than six digits. A pair that is not hexadecimal is std::invalid_argument.
    static Engine::Color HexToColor(std::string_view hex);

    // Whole seconds since 1970-01-01 00:00 UTC (the fraction cut off), and with the fraction.
    static int32_t GetTimeStamp();
    static double GetTimeStampDouble();
    // The moment `timestamp` seconds after 1970-01-01 00:00 UTC, in the device's local time.
    static std::tm UnixTimeStampToDateTime(int32_t timestamp);
    static std::tm UnixTimeStampToDateTimeDouble(double timestamp);

    // The picture (PNG or JPEG) in the file, at the image's size; an empty 2-by-2 texture of clear
    // pixels when the bytes are not a picture. A missing file: the warning "File don't exist : "
    // with the path, and nullptr.
    static std::shared_ptr<Engine::Texture2D> LoadPNG(const std::string& filePath);

    // Lower case, every run of white space replaced by one ".".
    static std::string CustomNameToKey(std::string_view name);

    // Removes the object: at the end of the frame while the game plays, at once otherwise.
    static void ContextIndependendDestroy(Engine::GameObject* ob);

    // An element at a uniformly drawn index; for an empty sequence the warning "Array is null or
    // empty" and the default value.
    template <class T> static T Random(const std::vector<T>& array) {
        if (array.empty()) {
            Engine::Log::Warning("Array is null or empty");
            return T{};
        }
        return array[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(array.size())))];
    }

    // A new T whose described field named by each key takes that key's value, read as the JSON
    // mapper reads the field. A key that names no field of T is std::invalid_argument; a value the
    // field cannot hold throws as the mapper does.
    template <class T> static T ConvertDictionaryTo(const std::map<std::string, Json>& dictionary) {
        T converted{};
        for (const auto& entry : dictionary) {
            const std::string& key = entry.first;
            const Json& value = entry.second;
            bool found = false;
            ForEachField<T>([&](const auto& field) {
                using Field = std::remove_cvref_t<decltype(field)>;
                if constexpr (!Field::isConstant) {
                    if (!found && key == field.name) {
                        found = true;
                        field.Get(converted) = JSONHelper::Deserialize<typename Field::Value>(value);
                    }
                }
            });
            if (!found) {
                throw std::invalid_argument(Engine::Type::Of<T>().Name() + " has no field \"" + key + "\"");
            }
        }
        return converted;
    }

    // The component of the source's own type on `destination`, added when there is none, given
    // every described field of the source and then every writable described property but
    // "name". The source must be exactly a T (std::invalid_argument otherwise).
    template <class T> static T* CopyComponent(const T& source, Engine::GameObject* destination) {
        if (!(Engine::Type::OfObject(source) == Engine::Type::Of<T>())) {
            throw std::invalid_argument("CopyComponent of a " + Engine::Type::OfObject(source).Name() + " as a " +
                                        Engine::Type::Of<T>().Name());
        }
        T* target = CopyComponents::ExactComponent<T>(destination);
        if (target == nullptr) {
            target = destination->AddComponent<T>();
        }
        CopyComponents::CopyFields(source, *target);
        ForEachProperty<T>([&](const auto& property) {
            using Property = std::remove_cvref_t<decltype(property)>;
            if constexpr (Property::isWritable) {
                if (std::strcmp(property.name, "name") != 0) {
                    property.Write(*target, property.Read(source));
                }
            }
        });
        return target;
    }

    // Every component T on each root and its active descendants, root by root.
    template <class T>
    static std::vector<T*> GetObjectsOfType(const std::vector<Engine::GameObject*>& roots) {
        std::vector<T*> found;
        for (Engine::GameObject* root : roots) {
            std::vector<T*> own = root->GetComponentsInChildren<T>(false);
            found.insert(found.end(), own.begin(), own.end());
        }
        return found;
    }
    template <class T> static std::vector<T*> GetObjectsOfType(const Engine::Scene& scene) {
        return GetObjectsOfType<T>(scene.GetRootGameObjects());
    }
};

} // namespace Common::Utils
