/*
 * Builds the summary screen from code and wires it to the SummaryStateConnector on its root.
 * BuildCard makes the same half twice, differing in name and position, and returns pointers that
 * BuildSummaryStateView copies into the player's or the opponent's fields. For the gem tiles the
 * connector gets a prefab constructed from BuildEarnedCollectionTile. Positions are offsets from
 * the parent's centre with y growing upwards, so sizes and offsets in the different functions
 * depend on each other.
 */
#include "gameplay/match/views/SummaryStateView.h"

#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/match/SummaryStateConnector.h"
#include "services/translations/TranslateText.h"
#include "ui/widgets/ImageWithTextDisplay.h"

using Common::Managers::TranslateText;
using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;

namespace {

const Color PanelColor(0.10f, 0.12f, 0.20f, 0.97f);
const Color CardColor(0.16f, 0.19f, 0.30f, 1);
const Color Gold(1, 0.82f, 0.25f, 1);

// The text starts empty: fixed captions are filled by Translated, and the other labels go to a
// connector or display field.
Engine::Text* Label(GameObject* parent, const char* name, const Vector2& size, const Vector2& offset,
                    int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter,
                    const Color& color = Color::white()) {
    return ViewLayout::AddLabel(ViewLayout::Centered(name, parent, size, offset), "", fontSize, color,
                                alignment);
}

// The fallback is written at once so that the label has text even before a translation is applied.
void Translated(Engine::Text* label, const char* key, const char* fallback) {
    label->text = fallback;
    TranslateText::Add(label->gameObject(), key, fallback, TranslateText::TransformationMode::TO_UPPER);
}

// Plain pointers into the object tree, so copying a Card copies no objects; they only carry the
// parts from BuildCard to the connector's fields.
struct Card {
    Engine::Text* nickname;
    Engine::Image* weapon;
    Engine::Text* level;
    Engine::Text* trophies;
    Engine::Image* league;
    GameObject* winner;
    GameObject* tiles;
};

// One player's half of the panel, centred `x` from the middle.
Card BuildCard(GameObject* panel, const char* name, float x) {
    Card card{};
    // At x = -290 the half spans -560 to -20 and at 290 it spans 20 to 560, which leaves a 40-unit
    // gap between them inside the 1180-wide panel.
    GameObject* side = ViewLayout::Centered(name, panel, {540, 700}, {x, -10});
    GameObject* header = ViewLayout::Centered("Card", side, {520, 250}, {0, 215});
    ViewLayout::AddImage(header, CardColor);
    card.nickname = Label(header, "Nickname", {480, 60}, {0, 85}, 40);
    // A long name shrinks to fit the card (a default one holds a 32-digit id).
    card.nickname->resizeTextForBestFit = true;
    card.nickname->resizeTextMinSize = 16;
    card.nickname->resizeTextMaxSize = 40;
    card.nickname->fontStyle = Engine::FontStyle::Bold;
    card.weapon = ViewLayout::AddImage(ViewLayout::Centered("WeaponCard", header, {130, 130}, {-160, -30}),
                                       Color::white());
    card.weapon->preserveAspect = true;
    card.level = Label(header, "WeaponLevel", {130, 40}, {-160, -105}, 28);
    card.league =
        ViewLayout::AddImage(ViewLayout::Centered("League", header, {110, 110}, {40, -30}), Color::white());
    card.league->preserveAspect = true;
    card.trophies = Label(header, "Trophies", {150, 60}, {175, -30}, 44, TextAnchor::MiddleLeft, Gold);
    card.trophies->fontStyle = Engine::FontStyle::Bold;

    // The badge is a child of the half, not of the card header, and its lower edge at 333 overlaps
    // the header's top at 340 by 7 units.
    card.winner = ViewLayout::Centered("Winner", side, {300, 64}, {0, 365});
    ViewLayout::AddImage(card.winner, Gold);
    Engine::Text* badge =
        Label(card.winner, "Label", {300, 64}, {}, 40, TextAnchor::MiddleCenter, Color(0.2f, 0.12f, 0, 1));
    badge->fontStyle = Engine::FontStyle::Bold;
    Translated(badge, "summary.winner", "Winner");
    card.winner->SetActive(false);

    GameObject* gems = ViewLayout::Centered("Gems", side, {520, 400}, {0, -125});
    ViewLayout::AddImage(gems, Color(0.07f, 0.08f, 0.14f, 1));
    // The 480 by 380 area has room for four tile steps of 120 across and three of 125 down, the
    // TileSpacing set below.
    card.tiles = ViewLayout::Centered("Tiles", gems, {480, 380});
    return card;
}

} // namespace

GameObject* BuildEarnedCollectionTile(GameObject* parent) {
    GameObject* tile = ViewLayout::Centered("EarnedCollectionTile", parent, {110, 120});
    auto* display = tile->AddComponent<Common::GameUI::ImageWithTextDisplay>();
    // The picture's lower edge, 16 - 42 = -26, meets the label's upper edge, -44 + 18 = -26, so
    // picture and amount touch without overlapping.
    display->image =
        ViewLayout::AddImage(ViewLayout::Centered("Gem", tile, {84, 84}, {0, 16}), Color::white());
    display->image.Get()->preserveAspect = true;
    display->text = Label(tile, "Amount", {110, 36}, {0, -44}, 30);
    display->text.Get()->fontStyle = Engine::FontStyle::Bold;
    return tile;
}

GameObject* BuildSummaryStateView(GameObject* parent) {
    GameObject* root = ViewLayout::Stretched("SummaryStateView", parent);
    ViewLayout::AddImage(root, Color(0, 0, 0, 0.55f));
    auto* connector = root->AddComponent<SummaryStateConnector>();

    // The glow is 40 units larger than the panel both ways, so 20 show on each side.
    connector->BackgroundGlow = ViewLayout::AddImage(
        ViewLayout::Centered("BackgroundGlow", root, {1220, 960}), Color(1, 1, 1, 0.35f));
    GameObject* panel = ViewLayout::Centered("Panel", root, {1180, 920});
    ViewLayout::AddImage(panel, PanelColor);
    Engine::Text* title = Label(panel, "Title", {1100, 80}, {0, 405}, 56);
    title->fontStyle = Engine::FontStyle::Bold;
    Translated(title, "summary.timeup", "Time's up");

    const Card player = BuildCard(panel, "Player", -290);
    connector->PlayerNickname = player.nickname;
    connector->PlayerWeaponCard = player.weapon;
    connector->PlayerWeaponLevel = player.level;
    connector->PlayerTrophies = player.trophies;
    connector->PlayerLeague = player.league;
    connector->PlayerWinner = player.winner;
    connector->EarnedCollectionParent = player.tiles;

    const Card opponent = BuildCard(panel, "Opponent", 290);
    connector->OpponentNickname = opponent.nickname;
    connector->OpponentWeaponCard = opponent.weapon;
    connector->OpponentWeaponLevel = opponent.level;
    connector->OpponentTrophies = opponent.trophies;
    connector->OpponentLeague = opponent.league;
    connector->OpponentWinner = opponent.winner;
    connector->EarnedCollectionOpponent = opponent.tiles;

    // The trophy change counts beside this player's trophies.
    GameObject* cardHeader = player.trophies->gameObject()->parent();
    // Its box ends at 25 - 22 = 3, just above the trophies' top edge at -30 + 30 = 0, with the
    // same centre x of 175.
    connector->cupsAdder = Label(cardHeader, "CupsAdder", {150, 44}, {175, 25}, 34, TextAnchor::MiddleLeft);
    connector->cupsAdder.Get()->fontStyle = Engine::FontStyle::Bold;

    // The steps are slightly larger than the 110 by 120 tile, leaving gaps of 10 and 5; change
    // them together with the tile's size.
    connector->TileSpacing = {120, 125};
    connector->TileTop = 125;
    connector->EarnedCollectionTemplate =
        std::make_shared<Engine::Prefab>("EarnedCollectionTile", BuildEarnedCollectionTile);

    // Size and offset repeat those of the opponent's half, so moving that half means changing them
    // here too.
    GameObject* waiting = ViewLayout::Centered("WaitForOpponentDataPanel", panel, {540, 700}, {290, -10});
    ViewLayout::AddImage(waiting, Color(0.05f, 0.06f, 0.10f, 0.9f));
    Translated(Label(waiting, "Caption", {500, 120}, {}, 40), "summary.waiting", "Waiting for the opponent");
    connector->WaitForOpponentDataPanel = waiting;

    // Its upper edge, -405 + 45 = -360, lines up with the bottom of the two halves.
    GameObject* menu = ViewLayout::Centered("MenuButton", panel, {360, 90}, {0, -405});
    auto* image = ViewLayout::AddImage(menu, Color(0.25f, 0.84f, 0.45f, 1));
    auto* button = menu->AddComponent<Engine::Button>();
    button->targetGraphic = image;
    connector->ToMenuButton = button;
    Engine::Text* label =
        Label(menu, "Label", {360, 90}, {}, 40, TextAnchor::MiddleCenter, Color(0.05f, 0.10f, 0.08f, 1));
    label->fontStyle = Engine::FontStyle::Bold;
    Translated(label, "summary.menu", "Menu");
    return root;
}
