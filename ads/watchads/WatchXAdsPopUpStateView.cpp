/*
 * Builds the object tree of an ad-offer pop-up entirely in code. The main builder creates a dimmed
 * background, a panel, one normal and three error contents, a watch button, a waiting overlay and
 * a return button. It stores the parts that change at run time in the connector on the root, which
 * is how other code reaches them. Siblings created later lie over earlier ones, so the order of
 * creation is part of the layout. No click handler is attached here and no choice is made between
 * the four contents.
 */
#include "ads/watchads/WatchXAdsPopUpState.h"

#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"

namespace States {

namespace {

using Common::Managers::TranslateText;
using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;

// The offsets of the buttons and the widths of the texts are computed from this size, so they
// follow when it changes.
constexpr Engine::Vector2 PanelSize{860, 560};

// Puts the text and its translation on the same object. The fallback goes both into the label and
// to TranslateText, and the requested size is also the upper limit of best fit, so a long
// translation shrinks towards 20 instead of growing past the design size.
Engine::Text* Label(GameObject* object, const std::string& key, const std::string& fallback, int size) {
    Engine::Text* text = ViewLayout::AddLabel(object, fallback, size, Color::white(), TextAnchor::MiddleCenter);
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 20;
    text->resizeTextMaxSize = size;
    TranslateText::Add(object, key, fallback);
    return text;
}

// One of the three error contents: a message in the middle of the panel.
GameObject* ErrorContent(GameObject* panel, const std::string& name, const std::string& key,
                         const std::string& fallback) {
    GameObject* content = ViewLayout::Stretched(name, panel);
    // The message is 720 units wide (860 - 140) and sits 40 above the centre, which leaves the
    // lower part of the panel to the watch button.
    Label(ViewLayout::Centered("Message", content, {PanelSize.x - 140, 220}, {0, 40}), key, fallback, 42);
    return content;
}

} // namespace

// A 96-unit image inside a 110-unit frame leaves a border of 7 units on each side. Both images
// give up raycasts, so a picture does not take pointer input. The inner image gets no sprite here.
GameObject* BuildWatchXAdsPopUpPictureView(GameObject* parent) {
    GameObject* root = ViewLayout::Centered("Picture", parent, {110, 110});
    ViewLayout::AddImage(root, Color(0.18f, 0.20f, 0.32f, 1))->raycastTarget = false;
    auto* picture = ViewLayout::AddImage(ViewLayout::Centered("Image", root, {96, 96}), Color::white());
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    return root;
}

GameObject* BuildWatchXAdsPopUpStateView(GameObject* parent) {
    GameObject* root = ViewLayout::Stretched("WatchXAdsPopUpStateView", parent);
    ViewLayout::AddImage(root, Color(0, 0, 0, 0.6f));
    auto* connector = root->AddComponent<WatchXAdsPopUpStateConnector>();
    GameObject* panel = ViewLayout::Centered("Panel", root, PanelSize);
    ViewLayout::AddImage(panel, Color(0.10f, 0.12f, 0.20f, 0.97f));

    GameObject* normal = ViewLayout::Stretched("NormalModeContent", panel);
    GameObject* description = ViewLayout::Centered("PopupDescription", normal, {PanelSize.x - 160, 170}, {0, 150});
    Label(description, "menu.watch.ads", "Watch ad to unlock following textures", 44);
    // Works because Label has just added a TranslateText to this object; fetching it before that
    // call would find none.
    connector->popupDescription = description->GetComponent<TranslateText>();
    connector->spritesToUnlockContaincer = ViewLayout::Centered("SpritesToUnlock", normal, {PanelSize.x - 100, 120}, {0, -10});
    // The template is loaded as a prefab by its resource name. The container above stays empty
    // here, and the pictures are to be placed in it later.
    connector->spritesToUnlockTemplate = Engine::Resources::Load<Engine::Prefab>(WatchXAdsPopUpState::pictureTemplate);
    connector->NormalModeContent = normal;

    // The error contents are siblings of the normal content and fill the same panel, so they
    // overlap unless one is shown at a time. The connector holds each of them for that switch.
    connector->AdErrorModeContent =
        ErrorContent(panel, "AdErrorModeContent", "watchads.error.ad", "The ad was not watched to its end");
    connector->NoAdModeContent =
        ErrorContent(panel, "NoAdModeContent", "watchads.error.noad", "There is no ad to watch now. Try again later");
    connector->InternetModeContent = ErrorContent(
        panel, "InternetModeContent", "error.connection",
        "Please turn on the Internet connection or move to an area with good reception");

    // The vertical offset is -560 / 2 + 90 = -190. With a height of 100 the button ends at -240,
    // 40 units above the panel's lower edge. Its parent is the panel and not the normal content,
    // so hiding that content does not hide the button.
    GameObject* watch = ViewLayout::Centered("UnlockButton", panel, {400, 100}, {0, -PanelSize.y / 2 + 90});
    auto* watchImage = ViewLayout::AddImage(watch, Color(0.25f, 0.84f, 0.45f, 1));
    auto* watchButton = watch->AddComponent<Engine::Button>();
    watchButton->targetGraphic = watchImage;
    auto* icon = ViewLayout::AddImage(ViewLayout::Centered("AdIcon", watch, {72, 72}, {-140, 0}), Color::white());
    icon->sprite = Engine::Resources::Load<Engine::Sprite>("UI/Icons/WatchAd");
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    // Insets of 80 on the left and 10 on the right move the middle of the text 35 units to the
    // right, away from the icon.
    GameObject* watchLabel = ViewLayout::Anchored("Label", watch, {0, 0}, {1, 1}, {80, 0}, {-10, 0});
    ViewLayout::AddLabel(watchLabel, "Watch", 40, Color(0.05f, 0.10f, 0.08f, 1), TextAnchor::MiddleCenter)->fontStyle =
        Engine::FontStyle::Bold;
    TranslateText::Add(watchLabel, "menu.watch", "Watch", TranslateText::TransformationMode::TO_UPPER);
    connector->unlockButton = watchButton;

    // Over the offer while an ad is pending, below the return button, which stays usable.
    GameObject* waiting = ViewLayout::Stretched("WaitingOverlay", panel);
    ViewLayout::AddImage(waiting, Color(0.05f, 0.06f, 0.10f, 0.85f));
    Label(ViewLayout::Centered("Label", waiting, {PanelSize.x - 160, 100}), "watchads.waiting", "Loading the ad...", 44);
    // Starts hidden; it is the one part that this builder switches off.
    waiting->SetActive(false);
    connector->waitingOverlayObject = waiting;

    // The offset is 430 - 46 = 384 across and 280 - 46 = 234 up, so the 72-unit button keeps 10
    // units from the panel's right and upper edges. It is created after the overlay in order to
    // stay above it.
    GameObject* close =
        ViewLayout::Centered("ReturnButton", panel, {72, 72}, {PanelSize.x / 2 - 46, PanelSize.y / 2 - 46});
    auto* closeImage = ViewLayout::AddImage(close, Color(0.85f, 0.28f, 0.30f, 1));
    auto* closeButton = close->AddComponent<Engine::Button>();
    closeButton->targetGraphic = closeImage;
    ViewLayout::AddLabel(ViewLayout::Stretched("Label", close), "X", 40, Color::white(), TextAnchor::MiddleCenter)
        ->fontStyle = Engine::FontStyle::Bold;
    connector->returnButton = closeButton;
    return root;
}

} // namespace States
