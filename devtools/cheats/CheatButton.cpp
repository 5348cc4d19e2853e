/*
 * Builds the view of a cheat button and makes labelled, clickable copies of it from a loaded
 * template. The builder defines the image, button and label; the maker looks those components up
 * again on each copy and skips the ones it does not find.
 */
#include "devtools/cheats/CheatButton.h"

#include "core/states/UIConnector.h"
#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MainMenu::Cheat {

using Common::Managers::States::UI::ViewLayout;

namespace {
const Engine::Color CheatButtonColor(0.22f, 0.42f, 0.78f, 1);
const Engine::Color CheatButtonRed(0.80f, 0.22f, 0.22f, 1);
} // namespace

Engine::GameObject* BuildCheatButtonView(Engine::GameObject* parent) {
    Engine::GameObject* root = ViewLayout::Centered("CheatButton", parent, {232, 58});
    auto* button = root->AddComponent<Engine::Button>();
    // The image sits on the root beside the button, where MakeCheatButton looks for it to recolour
    // it.
    button->targetGraphic = ViewLayout::AddImage(root, CheatButtonColor);
    Engine::Text* label =
        ViewLayout::AddLabel(ViewLayout::Stretched("Label", root), "", 20, Engine::Color::white(),
                             Engine::TextAnchor::MiddleCenter);
    // Long labels shrink from 20 down to 12 to fit the button.
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 12;
    label->resizeTextMaxSize = 20;
    return root;
}

Engine::GameObject* MakeCheatButton(std::shared_ptr<Engine::Prefab>& buttonTemplate, const std::string& label,
                                    bool red, std::function<void()> action) {
    if (!buttonTemplate) {
        // Stored through the caller's reference, so a caller that keeps the pointer loads the
        // template once for all its buttons.
        buttonTemplate = Engine::Resources::Load<Engine::Prefab>(CheatButtonTemplatePath);
    }
    if (!buttonTemplate) {
        // Callers must be ready for null when the template cannot be loaded.
        return nullptr;
    }
    Engine::GameObject* made = Engine::Instantiate(*buttonTemplate);
    if (auto* text = made->GetComponentInChildren<Engine::Text>(true)) {
        text->text = label;
    }
    if (red) {
        if (auto* image = made->GetComponent<Engine::Image>()) {
            // Colours this copy only; the template keeps its own colour.
            image->color = CheatButtonRed;
        }
    }
    if (auto* button = made->GetComponent<Engine::Button>()) {
        Common::Managers::States::UI::UIConnector::ResetListenersAndSetNew(*button, std::move(action));
    }
    return made;
}

} // namespace MainMenu::Cheat
