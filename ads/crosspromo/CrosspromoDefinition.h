#pragma once

#include "utilities/json/Json.h"

#include <limits>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
class Texture2D;
} // namespace Engine

namespace Common::Managers {

// One campaign of the cross-promotion server: the picture of the game it advertises, the page a
// tap opens and how long it stays before another replaces it, with the container pictures loaded
// for it.
class CrosspromoDefinition {
public:
    virtual ~CrosspromoDefinition() = default;

    std::shared_ptr<Engine::Texture2D> texture; // none for animated pictures
    std::string textureUrl;
    std::string clickUrl;
    float duration = std::numeric_limits<float>::max();
    std::string campaignId;
    std::string bannerId; // the banner number in decimal
    std::shared_ptr<Engine::Sprite> containerSprite;
    std::shared_ptr<Engine::Sprite> backgroundSprite;
    bool isGif = false;

    // A picture (or an animated one) and a page to open.
    bool IsValid() const;
    // "texture size: W / H" (with a texture), then " url: ", " duration: ", " crosspromoId: " and
    // " bannerId: " with their values.
    std::string ToString() const;

    // The campaign of a "view" reply. False, without a definition, for a reply that is not JSON,
    // carries an "error", lacks a member or holds one of the wrong kind, or whose campaign is
    // disabled; the reason is not reported.
    static bool TryParseFromJSON(const std::string& json, std::shared_ptr<CrosspromoDefinition>& definition);

    // Throws std::runtime_error with "Crosspromo response error:" and one line per member of the
    // error object, key + " --> " + value.
    [[noreturn]] static void ParseErrorAndThrow(const Common::Utils::Json& error);
    // Fills the definition from one campaign object; throws std::runtime_error naming what is
    // missing or of the wrong kind; answers false for a disabled campaign.
    static bool ParseDefinitionParameters(const Common::Utils::Json& campaign, CrosspromoDefinition& definition);
    // The reply parsed: its "result" member; throws as ParseErrorAndThrow for an "error" member and
    // std::runtime_error for a text that is not a JSON object or one without a result.
    static const Common::Utils::Json& ResultOf(const Common::Utils::Json& reply);
};

} // namespace Common::Managers
