#include "gameplay/match/views/SummaryStateView.h"

#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/match/SummaryStateConnector.h"
#include "services/translations/TranslateText.h"

using Common::Managers::TranslateText;
using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;

GameObject* BuildSummaryStateView(GameObject* parent) {
    GameObject* root = ViewLayout::Stretched("SummaryStateView", parent);
    ViewLayout::AddImage(root, Color(0, 0, 0, 0.6f));
    auto* connector = root->AddComponent<SummaryStateConnector>();

    GameObject* panel = ViewLayout::Centered("Panel", root, {800, 460});
    ViewLayout::AddImage(panel, Color(0.10f, 0.12f, 0.20f, 0.95f));
    GameObject* title = ViewLayout::Centered("Title", panel, {740, 120}, {0, 110});
    ViewLayout::AddLabel(title, "", 72, Color::white(), TextAnchor::MiddleCenter)->fontStyle = Engine::FontStyle::Bold;
    TranslateText::Add(title, "summary.timeup", "Time's up", TranslateText::TransformationMode::TO_UPPER);

    GameObject* menu = ViewLayout::Centered("MenuButton", panel, {360, 96}, {0, -120});
    auto* image = ViewLayout::AddImage(menu, Color(0.25f, 0.84f, 0.45f, 1));
    auto* button = menu->AddComponent<Engine::Button>();
    button->targetGraphic = image;
    connector->MenuButton = button;
    GameObject* label = ViewLayout::Stretched("Label", menu);
    ViewLayout::AddLabel(label, "", 40, Color(0.05f, 0.10f, 0.08f, 1), TextAnchor::MiddleCenter)->fontStyle =
        Engine::FontStyle::Bold;
    TranslateText::Add(label, "summary.menu", "Menu", TranslateText::TransformationMode::TO_UPPER);
    return root;
}
