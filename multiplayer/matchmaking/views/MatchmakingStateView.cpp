/*
 * Builds the matchmaking screen's widget tree and hands its widgets to a MatchmakingStateConnector
 * on the root, through which they are filled later. BuildMatchmakingStateView adds the backdrop
 * first, then the texts, the two cards and the button, with Label making the texts and BuildCard
 * both cards. Only the searching line, the VS and the cancel label get their words here; the rest
 * starts empty.
 */
#include "multiplayer/matchmaking/MatchmakingState.h"

#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"

namespace Multi {

namespace {

using Common::Managers::TranslateText;
using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;

const Color CardColor(0.16f, 0.19f, 0.30f, 1);
const Color Gold(1, 0.82f, 0.25f, 1);

Engine::Text* Label(GameObject* parent, const char* name, const Vector2& size, const Vector2& offset, int fontSize,
                    const Color& color = Color::white()) {
    return ViewLayout::AddLabel(ViewLayout::Centered(name, parent, size, offset), "", fontSize, color,
                                TextAnchor::MiddleCenter);
}

// x is the card's offset from the middle. At 460 wide, cards at -300 and 300 span -530 to -70 and
// 70 to 530, which leaves a gap of 140 for the 120 wide VS label.
MatchmakingStateConnector::Card BuildCard(GameObject* parent, const char* name, float x) {
    GameObject* card = ViewLayout::Centered(name, parent, {460, 560}, {x, -20});
    ViewLayout::AddImage(card, CardColor);
    MatchmakingStateConnector::Card widgets;
    widgets.Nickname = Label(card, "Nickname", {440, 70}, {0, 230}, 40);
    widgets.Nickname.Get()->fontStyle = Engine::FontStyle::Bold;
    // A long name shrinks to fit the card (a default one holds a 32-digit id).
    widgets.Nickname.Get()->resizeTextForBestFit = true;
    // The upper bound equals the label's own font size, so short names look as they would without
    // fitting.
    widgets.Nickname.Get()->resizeTextMinSize = 18;
    widgets.Nickname.Get()->resizeTextMaxSize = 40;
    auto* weapon = ViewLayout::AddImage(ViewLayout::Centered("WeaponCard", card, {200, 200}, {0, 70}), Color::white());
    weapon->preserveAspect = true;
    widgets.WeaponCard = weapon;
    widgets.WeaponLevel = Label(card, "WeaponLevel", {200, 50}, {0, -60}, 32);
    // The picture and the trophies share a row: 110 wide at -90 ends at -35, and 180 wide at 80
    // starts at -10, so they do not overlap.
    auto* league = ViewLayout::AddImage(ViewLayout::Centered("League", card, {110, 110}, {-90, -170}), Color::white());
    league->preserveAspect = true;
    widgets.League = league;
    widgets.Trophies = Label(card, "Trophies", {180, 60}, {80, -170}, 44, Gold);
    widgets.Trophies.Get()->fontStyle = Engine::FontStyle::Bold;
    return widgets;
}

} // namespace

GameObject* BuildMatchmakingStateView(GameObject* parent) {
    GameObject* root = ViewLayout::Stretched("MatchmakingStateView", parent);
    auto* connector = root->AddComponent<MatchmakingStateConnector>();
    auto* background = ViewLayout::AddImage(root, Color::white());
    // The picture fills the whole root, distorted if its proportions differ.
    background->preserveAspect = false;
    connector->ArenaBackground = background;
    ViewLayout::AddImage(ViewLayout::Stretched("Shade", root), Color(0, 0, 0, 0.55f));

    connector->ArenaName = Label(root, "ArenaName", {1100, 90}, {0, 420}, 60);
    connector->ArenaName.Get()->fontStyle = Engine::FontStyle::Bold;
    Engine::Text* searching = Label(root, "Searching", {900, 60}, {0, 340}, 36);
    searching->text = "Searching for an opponent";
    // The text must be set before this call, which passes it on together with the translation key.
    TranslateText::Add(searching->gameObject(), "matchmaking.searching", searching->text,
                       TranslateText::TransformationMode::TO_UPPER);

    connector->Player = BuildCard(root, "Player", -300);
    connector->Opponent = BuildCard(root, "Opponent", 300);
    Engine::Text* versus = Label(root, "Versus", {120, 80}, {0, -20}, 56, Gold);
    versus->text = "VS";

    GameObject* cancel = ViewLayout::Centered("CancelButton", root, {360, 90}, {0, -400});
    auto* image = ViewLayout::AddImage(cancel, Color(0.85f, 0.30f, 0.30f, 1));
    auto* button = cancel->AddComponent<Engine::Button>();
    button->targetGraphic = image;
    connector->CancelButton = button;
    Engine::Text* label = Label(cancel, "Label", {360, 90}, {}, 40);
    label->text = "Cancel";
    label->fontStyle = Engine::FontStyle::Bold;
    TranslateText::Add(label->gameObject(), "matchmaking.cancel", label->text,
                       TranslateText::TransformationMode::TO_UPPER);
    return root;
}

} // namespace Multi
