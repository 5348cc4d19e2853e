/*
 * Builds the match screen as a tree of objects under one root and hands the connector on that root
 * the parts it works with. Page makes the pages that have a backdrop, and Caption adds a
 * translated line to a page. Each page is stored in its own connector field, so a new page needs
 * both its objects here and a field there. The alpha of a backdrop decides how much of the arena
 * stays visible behind it.
 */
#include "gameplay/match/views/GameplayStateView.h"

#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "gameplay/match/GameplayStateConnector.h"
#include "services/translations/TranslateText.h"

namespace States {

using Common::Managers::TranslateText;
using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;

namespace {

// A full-screen page over a backdrop of that colour, hidden until the screen shows it.
GameObject* Page(const char* name, GameObject* root, const Color& backdrop) {
    GameObject* page = ViewLayout::Stretched(name, root);
    ViewLayout::AddImage(page, backdrop);
    page->SetActive(false);
    return page;
}

// The fallback is shown first and is also passed with the key to the translation component, which
// is told to use upper case. The offset counts from the page's centre.
Engine::Text* Caption(GameObject* page, const char* key, const char* fallback, const Engine::Vector2& offset) {
    GameObject* object = ViewLayout::Centered("Caption", page, {1100, 90}, offset);
    Engine::Text* text = ViewLayout::AddLabel(object, fallback, 48, Color::white(), TextAnchor::MiddleCenter);
    text->fontStyle = Engine::FontStyle::Bold;
    TranslateText::Add(object, key, fallback, TranslateText::TransformationMode::TO_UPPER);
    return text;
}

} // namespace

GameObject* BuildGameplayStateView(GameObject* parent) {
    GameObject* root = ViewLayout::Stretched("GameplayStateView", parent);
    auto* connector = root->AddComponent<GameplayStateConnector>();

    GameObject* black = Page("BlackPage", root, Color::black());
    // Page hides what it makes, so the black one has to be switched on again to be the page seen
    // first.
    black->SetActive(true);
    connector->BlackPage = black;

    GameObject* loading = Page("LoadingPage", root, Color(0.05f, 0.06f, 0.1f, 1));
    Engine::Image* picture = ViewLayout::AddImage(ViewLayout::Centered("ArenaPicture", loading, {640, 400}, {0, 60}),
                                                  Color::white());
    picture->preserveAspect = true;
    connector->_LoadingSprite = picture;
    Caption(loading, "gameplay.loading", "Loading the arena", {0, -240});
    connector->LoadingPage = loading;

    GameObject* waiting = Page("WaitingForOpponentPage", root, Color(0, 0, 0, 0.55f));
    Caption(waiting, "gameplay.waiting", "Waiting for the opponent", {0, 0});
    connector->WaitingForOpponentPage = waiting;

    // The arena shows through while the numbers count down.
    GameObject* countdown = Page("CoundownForStart", root, Color(0, 0, 0, 0.25f));
    // The label starts empty; its text is left to whoever uses the connector's _CountDownText.
    Engine::Text* count = ViewLayout::AddLabel(ViewLayout::Centered("Count", countdown, {600, 320}),
                                               "", 240, Color(1, 0.92f, 0.35f, 1), TextAnchor::MiddleCenter);
    count->fontStyle = Engine::FontStyle::Bold;
    // A dark edge keeps the yellow digits readable over the pale floors (the Desert's).
    auto* edge = count->gameObject()->AddComponent<Engine::Shadow>();
    edge->effectColor = Engine::Color(0.1f, 0.05f, 0, 0.85f);
    edge->effectDistance = {5, -5};
    connector->_CountDownText = count;
    Caption(countdown, "gameplay.getready", "Get ready", {0, 240});
    connector->CoundownForStart = countdown;

    // This page is not made with Page because it must have no backdrop image: one could take
    // pointer input meant for the controls below.
    GameObject* game = ViewLayout::Stretched("GamePage", root);
    game->SetActive(false);
    connector->GamePage = game;
    return root;
}

} // namespace States
