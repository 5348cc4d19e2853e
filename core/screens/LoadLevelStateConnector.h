#pragma once

#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"

#include <memory>

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace Engine
namespace GameUI {
class ColorRepeater;
}

namespace States {

// The level-loading screen's view: a progress bar, an optional subtitle and a background that
// shows the title picture, or a named colour when the picture is missing.
class LoadLevelStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    static constexpr const char* titlePicture = "TitleScreen&LoadingResources/_Titlescreen";

    // Filled from 0 to 1.
    Engine::Ref<Engine::Image> progressBar;
    Engine::Ref<Engine::Text> subtitle;
    // Colour of the background when the title picture is missing.
    std::shared_ptr<GameUI::ColorRepeater> BackgroundImageColor;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::GameObject> cubeTemplate;
    // The title picture, loaded when the view is created.
    std::shared_ptr<Engine::Sprite> sprite;

    // Sets the bar's fill amount when there is a bar.
    void UpdateLoadProgress(float value);
    // Shows the title picture on white, or the named colour without a picture.
    void SetBackgroundColor();
    // Shows the subtitle with that text when there is one and empties the bar.
    void Init(const std::string& subtitleText);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace States
