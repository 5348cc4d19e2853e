#pragma once

#include "engine/math/Color.h"

#include <memory>
#include <string>

namespace Engine {
class Prefab;
class Sprite;
} // namespace Engine

namespace Chests {

// The chest's look in its models.
struct ChestLook {
    Engine::Color body;
    Engine::Color bands;
    // Seconds the opening lasts on the claim screen.
    float openingSeconds = 1.5f;
};

// Where the 3-D model stands: far below anything a scene shows, seen only by its own camera.
inline constexpr float ChestStageDepth = -500;

// The chest's slot view: its picture, with an animator that holds it still ("Idle"), rocks it
// ("Opening") or bounces it ("Ready").
std::shared_ptr<Engine::Prefab> MakeChestUiTemplate(const std::string& chestName,
                                                    std::shared_ptr<Engine::Sprite> sprite);
// The chest's 3-D model for the claim screen: a box with bands and a lid on a hinge, lit by a light
// of its own and drawn by a camera of its own (a ChestTemplate at its root). Its animator's
// "Explosion" trigger shakes the chest, throws the lid open and lets a glow out, in real time over
// the opening seconds; it then stays open.
std::shared_ptr<Engine::Prefab> MakeChestTemplate(const std::string& chestName, const ChestLook& look);

} // namespace Chests
