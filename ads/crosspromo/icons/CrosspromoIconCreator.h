#pragma once

#include "ads/crosspromo/CrosspromoCallbacks.h"
#include "engine/math/Vector2.h"
#include "engine/object/EngineObject.h"

#include <memory>
#include <string>

namespace Engine {
class Canvas;
class GameObject;
class Prefab;
class Texture2D;
} // namespace Engine

namespace Common::Managers {

// Builds one cross-promotion icon from the view template on a canvas: the header text, the X
// button when enabled, sized to the controller's share of the larger screen side and fitted on
// the screen at the position, showing the campaign's picture or playing its animated one (the
// icon removes itself, with one warning, when the animation cannot be shown). Nothing is built,
// with a warning, without the template, the canvas or a container picture.
class CrosspromoIconCreator {
public:
    static constexpr const char* TEMPLATE_PATH_IN_RESOURCES = "Crosspromo/Prefab";
    // The icons of the multi-icon controller are built from the same template.
    static constexpr const char* MULTI_TEMPLATE_PATH_IN_RESOURCES = "Crosspromo/MultiPrefab";

    Engine::Ref<Engine::GameObject> spawnedIconGO;

    CrosspromoIconCreator(Engine::Canvas* canvas, Engine::Vector2 percentPosOnScreen, const std::string& headerText,
                          std::shared_ptr<Engine::Texture2D> texture, CrosspromoClickCallback onClick,
                          bool xButtonEnabled, CrosspromoClickCallback onClickX, int animator,
                          const std::string& gifUrl);

    // Destroys the icon when it still exists.
    void Dispose();

private:
    static std::shared_ptr<Engine::Prefab> Template();
    static void ShowPicture(Engine::GameObject& icon, const std::shared_ptr<Engine::Texture2D>& texture);
    static void PlayGif(Engine::GameObject& icon, const std::string& gifUrl, bool xButtonEnabled);
};

} // namespace Common::Managers
