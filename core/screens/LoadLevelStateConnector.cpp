/*
 * Prepares and cleans up the loading screen's view. Awake hides the subtitle, loads the title
 * picture, empties the bar and picks the background; Init later shows the subtitle with its text.
 * OnDestroy gives the picture back.
 */
#include "core/screens/LoadLevelStateConnector.h"

#include "core/states/IGameScreenServices.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace States {

void LoadLevelStateConnector::Awake() {
    if (Engine::Text* label = subtitle.Get()) {
        label->gameObject()->SetActive(false);
    }
    // Must come before SetBackgroundColor, which chooses between picture and colour by whether the
    // sprite is set.
    sprite = Engine::Resources::Load<Engine::Sprite>(titlePicture);
    UpdateLoadProgress(0);
    SetBackgroundColor();
}

void LoadLevelStateConnector::UpdateLoadProgress(float value) {
    if (Engine::Image* bar = progressBar.Get()) {
        bar->SetFillAmount(value);
    }
}

void LoadLevelStateConnector::SetBackgroundColor() {
    Engine::Image* background = backgroundImage.Get();
    if (!background) {
        return;
    }
    if (sprite) {
        // An image's colour tints its sprite, so white shows the picture unchanged.
        background->color = Engine::Color::white();
        background->sprite = sprite;
        return;
    }
    IGameScreenServices* services = IGameScreenServices::Installed();
    if (services && BackgroundImageColor) {
        // A name with no known colour keeps the background's present colour.
        background->color = services->ColorFor(*BackgroundImageColor).value_or(background->color);
    }
}

void LoadLevelStateConnector::Init(const std::string& subtitleText) {
    if (Engine::Text* label = subtitle.Get()) {
        label->gameObject()->SetActive(true);
        label->text = subtitleText;
    }
    UpdateLoadProgress(0);
}

void LoadLevelStateConnector::OnDestroy() {
    if (!sprite) {
        return;
    }
    // The picture is unloaded only while the background still shows it, and the background lets go
    // of it first.
    if (Engine::Image* background = backgroundImage.Get(); background && background->sprite == sprite) {
        background->sprite.reset();
        Engine::Resources::UnloadAsset(sprite.get());
        sprite.reset();
    }
}

} // namespace States
