/*
 * Builds a view with nothing to draw: a stretched root object that carries only the connector
 * through which the state reaches its view.
 */
#include "core/screens/views/DummyStateView.h"

#include "core/screens/DummyStateConnector.h"
#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"

namespace States {

Engine::GameObject* BuildDummyStateView(Engine::GameObject* parent) {
    Engine::GameObject* root = Common::Managers::States::UI::ViewLayout::Stretched("DummyStateView", parent);
    root->AddComponent<DummyStateConnector>();
    return root;
}

} // namespace States
