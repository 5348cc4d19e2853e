/*
 * Hands the offerwall manager one callback per placement id, so the definitions wait for the
 * connection, or run at once if it already exists.
 */
#include "ads/networks/TapjoyPlacementsModule.h"

#include "ads/networks/TapjoyManager.h"

#include <stdexcept>

namespace Common::Managers {

TapjoyPlacementsModule::TapjoyPlacementsModule() : TapjoyPlacementsModule({"Common", "Rewarded"}) {}

TapjoyPlacementsModule::TapjoyPlacementsModule(const std::vector<std::string>& placementsIds) {
    TapjoyManager* tapjoy = Manager::Get<TapjoyManager>();
    if (!tapjoy) {
        throw std::logic_error("TapjoyPlacementsModule needs a Common.Managers.TapjoyManager in the managers "
                               "container");
    }
    for (const std::string& id : placementsIds) {
        // The callback can outlive this constructor, so it owns a copy of the id and checks its
        // reference to the manager before use.
        tapjoy->AddOnConnectedCallback([tapjoy = Engine::Ref<TapjoyManager>(tapjoy), id] {
            if (TapjoyManager* manager = tapjoy.Get()) {
                manager->DefinePlacement(id);
                for (const char* suffix : allSuffixes) {
                    manager->DefinePlacement(id + suffix);
                }
            }
        });
    }
}

} // namespace Common::Managers
