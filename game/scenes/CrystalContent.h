#pragma once

class ContentTypes;
class DataAssetsManager;

namespace Engine {
class GameObject;
}

namespace Game {

struct MatchAssets;

// The registry category of the crystal templates the arena scenes' spawners place.
inline constexpr const char* CrystalTemplatesCategory = "CrystalTemplates";

// The crystals of the match in the main scene: the gem picture table (a GemSpritesManager under
// the managers, read from "Content/GemSprites") and the crystal catalogue ("Content/Crystals"),
// its crystal templates registered under CrystalTemplatesCategory. The gems fly with the match's
// gem flight values to its player reference; the debris falls on the debris layer.
void AddCrystalContent(Engine::GameObject* managers, DataAssetsManager& registry, const ContentTypes& types,
                       const MatchAssets& match);

} // namespace Game
