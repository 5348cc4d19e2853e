#include "economy/chests/ChestManager.h"

#include "core/model/AbstractModelManager.h"
#include "economy/chests/ChestModule.h"

namespace Chests {

bool ChestManager::CanAddChest() const {
    auto* model = Manager::Get<Common::Managers::AbstractModelManager>();
    const auto* settings = model ? model->FindModule<Common::Managers::ChestModule>() : nullptr;
    return OccupiedSlots() < (settings ? settings->GetChestMaxSlots() : 4);
}

} // namespace Chests
