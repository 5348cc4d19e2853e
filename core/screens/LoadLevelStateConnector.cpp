#include "core/screens/LoadLevelStateConnector.h"

#include "core/managers/Manager.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/colors/ColorManager.h"

namespace States {

void LoadLevelStateConnector::Awake() {
    if (Engine::Text* label = subtitle.Get()) {
        label->gameObject()->SetActive(false);
    }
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
        background->color = Engine::Color::white();
        background->sprite = sprite;
        return;
    }
    const auto* colors = Common::Managers::Manager::Get<GameUI::ColorManager>();
    if (colors && BackgroundImageColor) {
        background->color = colors->GetColorForCategory(*BackgroundImageColor);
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
    if (Engine::Image* background = backgroundImage.Get(); background && background->sprite == sprite) {
        background->sprite.reset();
        Engine::Resources::UnloadAsset(sprite.get());
        sprite.reset();
    }
}

} // namespace States
