/*
 * Builds a dimming image under the canvas and switches it by depth. Each LateUpdate compares the
 * object's local z with the last applied state and changes the image only when the two differ.
 */
#include "core/states/WaitingCover.h"

#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Image.h"

namespace Common::Managers {

using Common::Managers::States::UI::ViewLayout;

Engine::GameObject* WaitingCover::Build(Engine::GameObject* canvas) {
    Engine::GameObject* object = ViewLayout::Stretched("WaitingCover", canvas);
    object->SetAsFirstSibling();
    auto* cover = object->AddComponent<WaitingCover>();
    cover->image = ViewLayout::AddImage(object, Engine::Color(0, 0, 0, 0.55f));
    // Applied at once, so that the new cover does not dim the screen or catch touches until the
    // first LateUpdate.
    cover->Apply(false);
    return object;
}

bool WaitingCover::covering() const {
    // The canvas service puts it in front at depth -500 and back at 0.
    return gameObject()->transform().localPosition().z < 0;
}

void WaitingCover::LateUpdate() {
    const bool cover = covering();
    if (cover != applied) {
        Apply(cover);
    }
}

void WaitingCover::Apply(bool cover) {
    applied = cover;
    if (Engine::Image* picture = image.Get()) {
        picture->SetEnabled(cover);
        picture->raycastTarget = cover;
    }
}

} // namespace Common::Managers
