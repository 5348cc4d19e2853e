/*
 * Builds the loading view as a black root with the logo stretched over it, and gives the logo to
 * the connector.
 */
#include "core/screens/views/LoadingStateView.h"

#include "core/screens/LoadingStateConnector.h"
#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

namespace States {

using Common::Managers::States::UI::ViewLayout;

Engine::GameObject* BuildLoadingStateView(Engine::GameObject* parent) {
    Engine::GameObject* root = ViewLayout::Stretched("LoadingStateView", parent);
    ViewLayout::AddImage(root, Engine::Color::black());
    auto* connector = root->AddComponent<LoadingStateConnector>();

    Engine::Image* logo = ViewLayout::AddImage(ViewLayout::Stretched("Logo", root), Engine::Color::white());
    // Kept proportions leave strips uncovered when the screen has another shape than the picture;
    // the root's black shows there.
    logo->preserveAspect = true;
    connector->logoImage = logo;
    return root;
}

} // namespace States
