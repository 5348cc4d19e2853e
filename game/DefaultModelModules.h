#pragma once

namespace Common::Managers {
class AbstractModelManager;
}

namespace Game {

// The settings modules that every model manager of the game appends after its own, in this order,
// each also kept in its field of the manager: the common ad settings, the consent popups, the
// cross-promotion set-up, the all-in-one ad requirements, the rankings and the achievements; then
// the waterfall orders and the retention notification texts, each only when the manager's own list
// has no module of exactly that type.
void AppendDefaultModelModules(Common::Managers::AbstractModelManager& model);

} // namespace Game
