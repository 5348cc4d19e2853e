#pragma once

#include "gameplay/crystals/gems/GemSpritesManager.h"
#include "utilities/json/Json.h"

#include <vector>

class ContentTypes;

// The gem picture table from the content file "Content/GemSprites": a list of {"CrystalType",
// "GemType" (left out for the colour's own picture), "Sprite" (a picture path)} in table order,
// which gives the sprite indices that summary rows carry.
namespace GemSpritesContent {

inline constexpr const char* Path = "Content/GemSprites";

std::vector<UI::GemSpritesManager::SpriteMapper> Load(const ContentTypes& types);
// An entry naming an unknown type, or a pair an earlier entry has, is refused with an error; a
// missing picture is a warning and the pair keeps its place without one.
std::vector<UI::GemSpritesManager::SpriteMapper> Read(const Common::Utils::Json& file,
                                                      const ContentTypes& types);

} // namespace GemSpritesContent
