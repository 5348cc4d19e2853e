/*
 * Fills a menu tab with the buttons that cheat components supply. Starting the state first lets
 * the base class create the view, then collects the cheats under the state's object and hands
 * their buttons to the connector, which lays them out in a grid. The view builder supplies the
 * content rectangle that the grid hangs from.
 */
#include "devtools/cheats/CheatSubstate.h"

#include "core/states/ViewLayout.h"
#include "devtools/cheats/ICheat.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Text.h"

namespace MainMenu {

using Common::Managers::States::UI::ViewLayout;

void CheatSubstateConnector::AddElement(Engine::RectTransform* element) {
    Engine::RectTransform* content = Content.Get();
    if (!element || !content) {
        return;
    }
    // Counted before the element is added, so the first one gets index 0. The cell follows from
    // the child count, so other children of the content would take up cells.
    const int index = content->gameObject()->childCount();
    element->gameObject()->SetParent(content->gameObject(), false);
    element->SetLocalScale({1, 1, 1});
    Engine::Vector3 position = element->localPosition();
    position.z = 0;
    element->SetLocalPosition(position);
    const int column = index % Columns;
    const int row = index / Columns;
    element->SetAnchorMin({0.5f, 1});
    element->SetAnchorMax({0.5f, 1});
    // Offsets run from the top centre of the content to the cell's centre. Index 6 is column 1,
    // row 1: x is (1 - 2) * 240 = -240 and y is -33 - 66 = -99.
    element->SetAnchoredPosition({(static_cast<float>(column) - (Columns - 1) / 2.0f) * CellWidth,
                                  -CellHeight / 2 - static_cast<float>(row) * CellHeight});
}

void CheatSubstate::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    // Must come first: the connector used below exists only once the base start has made the view.
    MainMenuSubstate::StartState(std::move(startParameter));
    CheatSubstateConnector* view = connector();
    for (Cheat::ICheat* cheat : gameObject()->GetComponentsInChildren<Cheat::ICheat>(true)) {
        for (Engine::GameObject* button : cheat->GetCheats()) {
            view->AddElement(Engine::GetRectTransform(button));
        }
    }
}

Engine::GameObject* BuildCheatSubstateView(Engine::GameObject* parent) {
    Engine::GameObject* root = ViewLayout::Stretched("CheatSubstateView", parent);
    auto* connector = root->AddComponent<CheatSubstateConnector>();
    Engine::GameObject* title = ViewLayout::Anchored("Title", root, {0, 1}, {1, 1}, {40, -70}, {-40, -10});
    ViewLayout::AddLabel(title, "Developer cheats", 34, Engine::Color(1, 1, 1, 0.8f), Engine::TextAnchor::MiddleLeft)
        ->fontStyle = Engine::FontStyle::Bold;
    // The title ends 70 below the top and the content starts at 80, which leaves a gap of 10.
    Engine::GameObject* content = ViewLayout::Anchored("Content", root, {0, 0}, {1, 1}, {40, 20}, {-40, -80});
    connector->Content = Engine::GetRectTransform(content);
    return root;
}

} // namespace MainMenu
