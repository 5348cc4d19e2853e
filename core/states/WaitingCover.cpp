#include "core/states/WaitingCover.h"

#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

namespace Common::Managers {

using Common::Managers::States::UI::ViewLayout;

Engine::GameObject* WaitingCover::Build(Engine::GameObject* canvas) {
    Engine::GameObject* object = ViewLayout::Stretched("WaitingCover", canvas);
    object->SetAsFirstSibling();
    auto* cover = object->AddComponent<WaitingCover>();
    cover->image = ViewLayout::AddImage(object, Engine::Color(0, 0, 0, 0.55f));
    cover->Apply(false);
    return object;
}

bool WaitingCover::covering() const {
    const Engine::GameObject* parent = gameObject()->parent();
    return parent && parent->childCount() > 1 && parent->GetChild(parent->childCount() - 1) == gameObject();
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
