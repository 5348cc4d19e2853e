/*
 * Builds the consent popup's object tree in code and hands its controls to the
 * PolicyPopupStateConnector on the root, through which the state reaches them. Texts are created
 * empty and the buttons white, because the state fills and colours them when a page starts.
 * Creation order matters for siblings: the dimming layer is added before the panel so that the
 * panel lies on top of it.
 */
#include "services/policy/views/PolicyPopupView.h"

#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/policy/PolicyPopupStateConnector.h"

namespace States {

using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;

namespace {

// Returns the button and passes its label back through the last parameter, which must point to a
// valid pointer.
Engine::Button* AddButton(GameObject* parent, const char* name, const Engine::Vector2& offset, Engine::Text** label) {
    GameObject* object = ViewLayout::Centered(name, parent, {330, 96}, offset);
    auto* image = ViewLayout::AddImage(object, Color::white());
    auto* button = object->AddComponent<Engine::Button>();
    button->targetGraphic = image;
    *label = ViewLayout::AddLabel(ViewLayout::Stretched("Label", object), "", 38, Color(0.05f, 0.10f, 0.08f, 1),
                                  TextAnchor::MiddleCenter);
    (*label)->fontStyle = Engine::FontStyle::Bold;
    return button;
}

} // namespace

Engine::GameObject* BuildPolicyPopupView(GameObject* parent) {
    // The title picture behind, dimmed; the backdrop catches the pointer, so nothing below the
    // popup can be pressed.
    GameObject* root = ViewLayout::Stretched("PolicyPopupView", parent);
    auto* connector = root->AddComponent<PolicyPopupStateConnector>();
    connector->background = ViewLayout::AddImage(root, Color::white());
    ViewLayout::AddImage(ViewLayout::Stretched("Dim", root), Color(0, 0, 0, 0.55f));

    // The children are stacked by their vertical offsets from the panel's centre: logo 240 to 360,
    // message -105 to 225, checkbox row -195 to -125, buttons -338 to -242. Check these spans when
    // resizing one of them; the panel itself reaches from -390 to 390.
    GameObject* panel = ViewLayout::Centered("Panel", root, {980, 780}, {0, -20});
    ViewLayout::AddImage(panel, Color(0.10f, 0.12f, 0.20f, 0.97f));
    auto* logo = ViewLayout::AddImage(ViewLayout::Centered("Logo", panel, {120, 120}, {0, 300}), Color::white());
    logo->preserveAspect = true;
    logo->raycastTarget = false;
    connector->logo = logo;

    // The message in a scrolled view, for texts longer than the panel.
    GameObject* viewport = ViewLayout::Centered("MessageView", panel, {880, 330}, {0, 60});
    // Clips the content, which is taller than the viewport.
    viewport->AddComponent<Engine::RectMask2D>();
    ViewLayout::AddImage(viewport, Color(1, 1, 1, 0.04f));
    // Hung from the viewport's top edge and 620 high against 330 visible, which leaves 290 to
    // scroll. The height is fixed and does not follow the length of the message.
    GameObject* content = ViewLayout::Anchored("Content", viewport, {0, 1}, {1, 1}, {0, -620}, {0, 0});
    Engine::RectTransform* contentRect = Engine::GetRectTransform(content);
    contentRect->SetPivot({0.5f, 1});
    auto* scroll = viewport->AddComponent<Engine::ScrollRect>();
    scroll->content = contentRect;
    scroll->horizontal = false;
    scroll->scrollSensitivity = 40;
    connector->messageScrollRect = scroll;
    connector->message = ViewLayout::AddLabel(ViewLayout::Anchored("Message", content, {0, 0}, {1, 1}, {16, 0}, {-16, -8}),
                                              "", 30, Color::white(), TextAnchor::UpperCenter);

    // The acceptance checkbox and its label.
    GameObject* group = ViewLayout::Centered("CheckboxGroup", panel, {600, 70}, {0, -160});
    // Within the 600 wide row the box covers -280 to -220 and the label -190 to 290, a gap of 30.
    // The toggle sits on the box, not on the row.
    GameObject* box = ViewLayout::Centered("Checkbox", group, {60, 60}, {-250, 0});
    auto* boxImage = ViewLayout::AddImage(box, Color(0.85f, 0.87f, 0.92f, 1));
    auto* toggle = box->AddComponent<Engine::Toggle>();
    toggle->targetGraphic = boxImage;
    auto* mark = ViewLayout::AddImage(ViewLayout::Centered("CheckMark", box, {38, 38}), Color(0.20f, 0.70f, 0.35f, 1));
    // The mark lies over the box, so it is kept from taking pointer hits meant for the box.
    mark->raycastTarget = false;
    toggle->graphic = mark;
    connector->checkbox = toggle;
    connector->checkboxText =
        ViewLayout::AddLabel(ViewLayout::Centered("Label", group, {480, 60}, {50, 0}), "", 32, Color::white(),
                             TextAnchor::MiddleLeft);
    connector->checkboxGroup = group;

    // AddButton writes to a plain pointer while the connector holds Refs, hence the locals. At 330
    // wide, offsets of -200 and 200 leave 70 between the two buttons.
    Engine::Text* more = nullptr;
    connector->leftButton = AddButton(panel, "MoreInfoButton", {-200, -290}, &more);
    connector->leftButtonText = more;
    Engine::Text* accept = nullptr;
    connector->rightButton = AddButton(panel, "AcceptButton", {200, -290}, &accept);
    connector->rightButtonText = accept;
    return root;
}

} // namespace States
