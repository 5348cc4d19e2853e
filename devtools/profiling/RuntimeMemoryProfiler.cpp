/*
 * Turns lists of measured objects into totals, logs, snapshots and readable sizes. The header's
 * templates find the objects of a type, measure them and check for a developer build, then hand
 * plain lists to SumOf, SnapOf and FullLog here, so that only the search depends on the type. All
 * size text passes through Formatted, which builds its amounts with Amount. Nothing is kept
 * between calls, and the measured objects are held by raw pointer only while a call runs.
 */
#include "devtools/profiling/RuntimeMemoryProfiler.h"

#include "engine/object/Component.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace Common::Utils {

namespace RuntimeMemoryProfilerParts {

// A component goes by its scene object's name.
std::string NameOf(const Engine::EngineObject& object) {
    // A component without a scene object falls through to its own name.
    if (const auto* component = dynamic_cast<const Engine::Component*>(&object); component && component->gameObject()) {
        return component->gameObject()->GetName();
    }
    return object.GetName();
}

// An amount with up to three decimals and thousands separators, without leading or trailing
// zeros: 1234.5 -> "1,234.5", 0.75 -> ".75", 0 -> "".
std::string Amount(float value) {
    // Rounds once to whole thousandths and works in integers from there, so a carry reaches the
    // whole part: 1.9996 becomes 2000 thousandths and prints "2", not "1.1000".
    const double rounded = std::round(static_cast<double>(value) * 1000.0);
    const bool negative = rounded < 0;
    const auto thousandths = static_cast<uint64_t>(std::fabs(rounded));
    const uint64_t whole = thousandths / 1000;
    uint64_t fraction = thousandths % 1000;

    std::string digits = whole == 0 ? std::string() : std::to_string(whole);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to be written form full groups of three: in
        // "1234" that is at i = 1, with three left. The test on i keeps "123" from starting with a
        // comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    if (fraction != 0) {
        std::string decimals = std::to_string(fraction);
        // Restores the zeros lost in the conversion to an integer: 0.05 gives a fraction of 50,
        // padded to "050" and then trimmed to ".05". The trimming loop ends because the fraction
        // is not zero here.
        decimals.insert(0, 3 - decimals.size(), '0');
        while (decimals.back() == '0') {
            decimals.pop_back();
        }
        grouped += "." + decimals;
    }
    return negative && !grouped.empty() ? "-" + grouped : grouped;
}

std::string Formatted(int64_t size, bool shortForm) {
    const float kb = static_cast<float>(size) / 1024.0f;
    const float mb = kb / 1024.0f;
    const float gb = mb / 1024.0f;
    if (!shortForm) {
        return Amount(gb) + " GB, " + Amount(mb) + " MB, " + Amount(kb) + " KB, " + std::to_string(size) + " B";
    }
    if (gb > 0.5f) {
        return Amount(gb) + " GB";
    }
    if (mb > 0.5f) {
        return Amount(mb) + " MB";
    }
    if (kb > 0.5f) {
        return Amount(kb) + " KB";
    }
    return std::to_string(size) + " B";
}

// A template because Measured is private to RuntimeMemoryProfiler: a free function can't name the
// type but can deduce it. The sum is 64-bit, and an empty list gives 0.
template <class List> int64_t Total(const List& objects) {
    int64_t total = 0;
    for (const auto& measured : objects) {
        total += measured.size;
    }
    return total;
}

} // namespace RuntimeMemoryProfilerParts

// The cast drops const only to fill the weak reference, which this class reads and does not write
// through. The type is kept as a plain pointer, so it must outlive the snapshot.
RuntimeMemoryProfiler::MemorySnapObject::MemorySnapObject(const Engine::Type& type, int32_t size,
                                                          const Engine::EngineObject& object)
    : type(&type), size(size), object(const_cast<Engine::EngineObject*>(&object)) {}

std::string RuntimeMemoryProfiler::MemorySnapObject::name() const {
    const Engine::EngineObject* measured = object.Get();
    return measured ? RuntimeMemoryProfilerParts::NameOf(*measured) : "unknown";
}

std::string RuntimeMemoryProfiler::MemorySnapObject::ToString() const {
    if (!isValid()) {
        return "No valid snap element";
    }
    return "Element named: " + name() + " of type: " + type->FullName() + " has size: " + GetFormatedSize(size, true);
}

std::string RuntimeMemoryProfiler::GetFormatedSize(int32_t size, bool shortForm) {
    return RuntimeMemoryProfilerParts::Formatted(size, shortForm);
}

std::string RuntimeMemoryProfiler::GetFormatedSize(int64_t size, bool shortForm) {
    return RuntimeMemoryProfilerParts::Formatted(size, shortForm);
}

// The value widens to 64 bits before formatting, so sizes above the signed 32-bit range stay
// positive.
std::string RuntimeMemoryProfiler::GetFormatedSize(uint32_t size, bool shortForm) {
    return RuntimeMemoryProfilerParts::Formatted(size, shortForm);
}

// Adds up the sizes and, when a log is wanted, writes it in the same pass; a null log skips all
// text building. The heading replaces whatever the string held, while the element lines are
// appended to it. The flag for a filtered list affects only the heading, as the filter has already
// been applied to the objects.
int64_t RuntimeMemoryProfiler::SumOf(const Engine::Type& type, const std::vector<Measured>& objects,
                                     std::string* log, bool formatted, bool filtered) {
    int64_t total = 0;
    if (log) {
        *log = "Type: " + type.FullName();
        if (!filtered) {
            *log += " has " + std::to_string(objects.size()) + " elements";
        }
        *log += "\n";
    }
    for (const Measured& measured : objects) {
        const int64_t size = measured.size;
        total += size;
        if (log) {
            *log += "Element: " + RuntimeMemoryProfilerParts::NameOf(*measured.object) + " " +
                    (formatted ? GetFormatedSize(size, true) : std::to_string(size) + "Bytes") + "\n";
        }
    }
    return total;
}

std::vector<RuntimeMemoryProfiler::MemorySnapObject>
RuntimeMemoryProfiler::SnapOf(const std::vector<Measured>& objects) {
    std::vector<MemorySnapObject> snaps;
    snaps.reserve(objects.size());
    for (const Measured& measured : objects) {
        // Capped before the narrowing cast, which would otherwise change the value: an object of 3
        // GB is recorded as 2147483647 bytes. SumOf has no such cap, so a total can exceed the sum
        // of the snapshots.
        const int64_t size = std::min<int64_t>(measured.size, std::numeric_limits<int32_t>::max());
        snaps.emplace_back(Engine::Type::OfObject(*measured.object), static_cast<int32_t>(size), *measured.object);
    }
    return snaps;
}

// Both lists come from separate searches by the caller; the active one supplies the figure before
// each slash, the full one the figure after it.
std::string RuntimeMemoryProfiler::FullLog(const Engine::Type& type,
                                           const std::vector<Measured>& active,
                                           const std::vector<Measured>& all) {
    return "Type: " + type.Name() + " has " + std::to_string(active.size()) + "/" + std::to_string(all.size()) +
           " elements " + GetFormatedSize(RuntimeMemoryProfilerParts::Total(active), true) + "/" + GetFormatedSize(RuntimeMemoryProfilerParts::Total(all), true);
}

} // namespace Common::Utils
