#include "services/policy/views/PolicyPopupView.h"

#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/policy/PolicyPopupStateConnector.h"

namespace States {

using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;

Engine::GameObject* BuildPolicyPopupView(GameObject* parent) {
    // The dimmed backdrop catches the pointer, so nothing below the popup can be pressed.
    GameObject* root = ViewLayout::Stretched("PolicyPopupView", parent);
    ViewLayout::AddImage(root, Color(0, 0, 0, 0.7f));
    auto* connector = root->AddComponent<PolicyPopupStateConnector>();

    GameObject* panel = ViewLayout::Centered("Panel", root, {940, 640});
    ViewLayout::AddImage(panel, Color(0.10f, 0.12f, 0.20f, 1));

    connector->message = ViewLayout::AddLabel(ViewLayout::Centered("Message", panel, {840, 340}, {0, 110}),
                                              "", 30, Color::white(), TextAnchor::MiddleCenter);
    connector->urlText = ViewLayout::AddLabel(ViewLayout::Centered("Address", panel, {840, 60}, {0, -100}),
                                              "", 20, Color(0.55f, 0.78f, 1, 1), TextAnchor::MiddleCenter);

    GameObject* accept = ViewLayout::Centered("AcceptButton", panel, {360, 96}, {0, -230});
    auto* acceptImage = ViewLayout::AddImage(accept, Color(0.25f, 0.84f, 0.45f, 1));
    auto* button = accept->AddComponent<Engine::Button>();
    button->targetGraphic = acceptImage;
    connector->rightButton = button;
    Engine::Text* label = ViewLayout::AddLabel(ViewLayout::Stretched("Label", accept), "", 38,
                                               Color(0.05f, 0.10f, 0.08f, 1), TextAnchor::MiddleCenter);
    label->fontStyle = Engine::FontStyle::Bold;
    connector->rightButtonText = label;
    return root;
}

} // namespace States
