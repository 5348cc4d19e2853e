/*
 * Builds the level-loading view in code and hands its changeable parts to the connector, so that
 * the screen can reach the picture, text and progress bar without searching the object tree. The
 * background is made first because later siblings are drawn over earlier ones.
 */
#include "core/screens/views/LoadLevelStateView.h"

#include "core/screens/LoadLevelStateConnector.h"
#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace States {

using Common::Managers::States::UI::ViewLayout;
using Engine::Color;

Engine::GameObject* BuildLoadLevelStateView(Engine::GameObject* parent) {
    Engine::GameObject* root = ViewLayout::Stretched("LoadLevelStateView", parent);
    auto* connector = root->AddComponent<LoadLevelStateConnector>();

    Engine::Image* background =
        ViewLayout::AddImage(ViewLayout::Stretched("Background", root), Color::black());
    background->preserveAspect = true;
    connector->backgroundImage = background;

    connector->subtitle = ViewLayout::AddLabel(ViewLayout::Centered("Subtitle", root, {900, 80}, {0, -320}),
                                               "", 36, Color::white(), Engine::TextAnchor::MiddleCenter);

    Engine::GameObject* frame = ViewLayout::Centered("ProgressFrame", root, {800, 24}, {0, -420});
    ViewLayout::AddImage(frame, Color(0, 0, 0, 0.6f));
    Engine::Image* bar = ViewLayout::AddImage(ViewLayout::Stretched("ProgressBar", frame), Color::white());
    // A filled image is cut off at its fill fraction, not resized: a quarter shows 200 of the
    // frame's 800 units.
    bar->type = Engine::Image::Type::Filled;
    bar->fillMethod = Engine::FillMethod::Horizontal;
    connector->progressBar = bar;
    return root;
}

} // namespace States
