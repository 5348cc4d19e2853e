#pragma once

#include "core/events/registry/DataAssetsManager.h"
#include "core/managers/Manager.h"
#include "engine/log/Log.h"
#include "utilities/extensions/TextFields.h"

#include <memory>
#include <string>

namespace Rewards {

// The registered asset that a settings text names (white space removed) as a T. A name the game
// does not know, or one of another kind, gives none with one warning that names it, its kind
// ("reward kind", "chest") and the settings key it was read from.
template <class T>
std::shared_ptr<T> LookUpNamedAsset(const std::string& name, const std::string& kind,
                                    const std::string& key) {
    const std::string clean = Common::Utils::WithoutWhitespace(name);
    const auto* registry = Common::Managers::Manager::Get<DataAssetsManager>();
    std::shared_ptr<T> asset = registry && registry->Contains(clean) ? registry->GetAsset<T>(clean) : nullptr;
    if (!asset) {
        Engine::Log::Warning("The " + kind + " \"" + clean + "\" named in " + key +
                             " is not one the game knows; it is skipped");
    }
    return asset;
}

} // namespace Rewards
