#pragma once

namespace Game {

// Registers the screens' view templates under "Connectors/". Safe to call more than once.
void RegisterViewTemplates();

} // namespace Game
