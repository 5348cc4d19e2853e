/*
 * Derives a string key from the runtime type name of a state object.
 */
#include "ads/banners/AdsContext.h"

#include "engine/object/Type.h"

#include <algorithm>
#include <cctype>

namespace Common::Managers {

std::string AdsContext::StateToStringId(const Engine::Object& state) {
    std::string name = Engine::Type::OfObject(state).Name();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string removed = "state";
    // The search resumes where the text was cut, so a "state" formed by joining the remains is
    // kept: "stastatete" becomes "state".
    for (size_t at = name.find(removed); at != std::string::npos; at = name.find(removed, at)) {
        name.erase(at, removed.size());
    }
    return name;
}

} // namespace Common::Managers
