#pragma once

#include "engine/device/Application.h"
#include "engine/object/EngineObject.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeMemorySize.h"
#include "engine/object/Type.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Common::Utils {

// Measures on demand the memory held by the live components of a type T in the loaded scenes,
// from each object's estimated size (Engine::RuntimeMemorySizeOf: the object itself and what it
// reports holding). "Active" objects are those active in the hierarchy; "all" adds the inactive
// ones. Nothing in the game calls it. Outside a developer build every operation answers -1, an
// empty text or an empty list. Logs have one line per entry, each ending with a line break.
class RuntimeMemoryProfiler {
public:
    // One measured object, with its own (most derived) type; the object is held weakly.
    class MemorySnapObject {
    public:
        MemorySnapObject(const Engine::Type& type, int32_t size, const Engine::EngineObject& object);

        const Engine::Type* type;
        // Bytes, capped at the largest 32-bit value.
        int32_t size;

        // The object's name, "unknown" once it is gone.
        std::string name() const;
        bool isValid() const { return static_cast<bool>(object); }
        // "Element named: <name> of type: <full type name> has size: <short size>", or
        // "No valid snap element" once the object is gone.
        std::string ToString() const;

    private:
        Engine::Ref<Engine::EngineObject> object;
    };

    template <class T> using Filter = std::function<bool(const T&)>;

    template <class T> static int64_t GetAllActiveObjectsSize() { return Sum<T>(false, {}, nullptr, false); }
    template <class T> static int64_t GetAllObjectsSize() { return Sum<T>(true, {}, nullptr, false); }
    template <class T> static int64_t GetAllActiveObjectsSize(const Filter<T>& filter) {
        return Sum<T>(false, filter, nullptr, false);
    }
    template <class T> static int64_t GetAllObjectsSize(const Filter<T>& filter) {
        return Sum<T>(true, filter, nullptr, false);
    }
    // The sum, and in `log` "Type: <full name> has <count> elements" then one
    // "Element: <name> <size>" line per object (the short size when `formatted`, else the bytes
    // followed by "Bytes").
    template <class T> static int64_t GetAllActiveObjectsSize(std::string& log, bool formatted) {
        return Sum<T>(false, {}, &log, formatted);
    }
    template <class T> static int64_t GetAllObjectsSize(std::string& log, bool formatted) {
        return Sum<T>(true, {}, &log, formatted);
    }
    // As above over the objects the filter accepts; the first line is "Type: <full name>" only.
    template <class T>
    static int64_t GetAllActiveObjectsSize(const Filter<T>& filter, std::string& log, bool formatted) {
        return Sum<T>(false, filter, &log, formatted);
    }
    template <class T> static int64_t GetAllObjectsSize(const Filter<T>& filter, std::string& log, bool formatted) {
        return Sum<T>(true, filter, &log, formatted);
    }

    template <class T> static std::vector<MemorySnapObject> GetAllActiveObjectsSnap() { return Snap<T>(false); }
    template <class T> static std::vector<MemorySnapObject> GetAllObjectsSnap() { return Snap<T>(true); }

    // "Type: <name> has <active>/<all> elements <active size>/<all size>", both sizes short.
    template <class T> static std::string GetFullLogObject() {
        if (!Engine::Application::isDeveloperBuild()) {
            return {};
        }
        return FullLog(Engine::Type::Of<T>(), Objects<T>(false, {}), Objects<T>(true, {}));
    }

    // Short: the size in the largest unit of GB, MB and KB above one half ("1.5 MB"), else the
    // bytes ("512 B"). Long: "<GB> GB, <MB> MB, <KB> KB, <bytes> B". Up to three decimals, with
    // thousands separators, no leading or trailing zeros (a zero amount is left empty).
    static std::string GetFormatedSize(int32_t size, bool shortForm);
    static std::string GetFormatedSize(int64_t size, bool shortForm);
    static std::string GetFormatedSize(uint32_t size, bool shortForm);

private:
    struct Measured {
        const Engine::EngineObject* object;
        int64_t size;
    };
    template <class T> static std::vector<Measured> Objects(bool all, const Filter<T>& filter) {
        std::vector<Measured> found;
        for (T* object : Engine::FindObjectsOfType<T>(all)) {
            if (!filter || filter(*object)) {
                found.push_back({object, static_cast<int64_t>(Engine::RuntimeMemorySizeOf(*object))});
            }
        }
        return found;
    }
    template <class T>
    static int64_t Sum(bool all, const Filter<T>& filter, std::string* log, bool formatted) {
        if (log) {
            log->clear();
        }
        if (!Engine::Application::isDeveloperBuild()) {
            return -1;
        }
        return SumOf(Engine::Type::Of<T>(), Objects<T>(all, filter), log, formatted, static_cast<bool>(filter));
    }
    template <class T> static std::vector<MemorySnapObject> Snap(bool all) {
        if (!Engine::Application::isDeveloperBuild()) {
            return {};
        }
        return SnapOf(Objects<T>(all, {}));
    }

    static int64_t SumOf(const Engine::Type& type, const std::vector<Measured>& objects,
                         std::string* log, bool formatted, bool filtered);
    static std::vector<MemorySnapObject> SnapOf(const std::vector<Measured>& objects);
    static std::string FullLog(const Engine::Type& type, const std::vector<Measured>& active,
                               const std::vector<Measured>& all);
};

} // namespace Common::Utils
