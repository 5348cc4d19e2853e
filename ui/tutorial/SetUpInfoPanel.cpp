/*
 * Dresses each info panel of the tutorial on the same object with a portrait and a speaker's name.
 * Awake installs a function in the tutorial, which SpawnInfoPanel calls once the panel is placed
 * and its hint filled, before the step's own function. Parts of the panel are found by object
 * name, and one that is absent is skipped without a message.
 */
#include "ui/tutorial/SetUpInfoPanel.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "services/translations/TranslateText.h"
#include "ui/tutorial/GenericTutorial.h"
#include "utilities/extensions/TransformExtensions.h"

namespace {

Engine::GameObject* Descendant(Engine::GameObject& root, const char* name) {
    Engine::Transform* found = Common::Utils::TransformExtensions::FindChildRecursively(root.transform(), name);
    return found ? &found->GetGameObject() : nullptr;
}

} // namespace

void SetUpInfoPanel::Awake() {
    if (auto* tutorial = GetComponent<GenericTutorial>()) {
        // The tutorial keeps this function, so the component is held by Ref and a panel spawned
        // after it is gone stays undecorated.
        Engine::Ref<SetUpInfoPanel> self = this;
        tutorial->defaultConfigInfoPaneAfterSpawn = [self](Engine::GameObject& panel) {
            if (SetUpInfoPanel* setUp = self.Get()) {
                setUp->SetSpriteAndName(panel);
            }
        };
    }
}

void SetUpInfoPanel::SetSpriteAndName(Engine::GameObject& panel) {
    if (showPortrait && portraitTemplate) {
        if (Engine::GameObject* holder = Descendant(panel, "Panel")) {
            Engine::GameObject* portrait = Engine::Instantiate(*portraitTemplate, holder);
            portrait->transform().SetSiblingIndex(1);
        }
    }
    // Hiding the name also hides "PortraitFrame", whatever showPortrait says, and leaves the name
    // label untouched.
    if (!showName) {
        if (Engine::GameObject* frame = Descendant(panel, "PortraitFrame")) {
            frame->SetActive(false);
        }
        return;
    }
    if (Engine::GameObject* name = Descendant(panel, "Name")) {
        if (auto* label = name->GetComponent<Common::Managers::TranslateText>()) {
            label->defaultText = defaultName;
            label->translationKey = translationName;
            label->ForceRefresh();
        }
    }
}
