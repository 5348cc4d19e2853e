#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

class GameController;

// Marks where the local player enters the arena; it holds the arena's match timer and does
// nothing itself (the arena's builder places the player on it).
class PlayerSpawner : public Engine::Component {
public:
    Engine::Ref<::GameController> GameController;
};
