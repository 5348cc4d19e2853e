#include "ui/menu/MenuStateView.h"

#include "ads/banners/MoveIfBannerEnabled.h"
#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/GameServerRequests.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/managers/Manager.h"
#include "core/states/ViewLayout.h"
#include "economy/currencies/CurrencyAsset.h"
#include "economy/currencies/CurrencyItemView.h"
#include "engine/device/Application.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/policy/PrivacyPolicyButton.h"
#include "services/translations/TranslateText.h"
#include "ui/colors/ColorController.h"
#include "ui/menu/DevButtonShower.h"
#include "ui/menu/MenuStateConnector.h"
#include "ui/menu/SizeTransformer.h"
#include "ui/menu/TabElementButton.h"
#include "ui/menu/TabsController.h"

namespace MainMenu {

namespace {

using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;

constexpr float HeaderHeight = 110;
constexpr float BarHeight = 150;
// How far left of the header's centre the coin panel starts, and the space left of it.
constexpr float BalancesLeft = 180;
constexpr float NicknameGap = 16;
// One line of the nickname at its largest size, two lines of its smallest not.
constexpr float NicknameFrameHeight = 46;
// How far a tab's button reaches under the next element.
constexpr float TabOverlap = 6;

// The tab's panel, picture and label, whose sizes the transformers set from the tab's curves.
TabElementButton* BuildButton(GameObject* root) {
    auto* background = ViewLayout::AddImage(root, Color::white());
    GameUI::ColorController::Add(root, "menu.tab");
    auto* button = root->AddComponent<Engine::Button>();
    button->targetGraphic = background;
    auto* tab = root->AddComponent<TabElementButton>();
    tab->_TabButton = button;

    GameObject* icon = ViewLayout::Centered("Icon", root, {72, 72}, {0, 18});
    auto* picture = ViewLayout::AddImage(icon, Color::white());
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    auto* iconSize = icon->AddComponent<SizeTransformer>();
    iconSize->AlsoYSize = true;
    tab->SubstateImage = picture;
    tab->IconSizeTransformer = iconSize;

    GameObject* label = ViewLayout::Centered("Label", root, {200, 40}, {0, -46});
    Engine::Text* text = ViewLayout::AddLabel(label, "", 28, Color::white(), TextAnchor::MiddleCenter);
    text->fontStyle = Engine::FontStyle::Bold;
    tab->_TabText = text;
    tab->TextSizeTransformer = label->AddComponent<SizeTransformer>();

    GameObject* mark = ViewLayout::Centered("ExclamationMark", root, {34, 34});
    Engine::RectTransform* markRect = Engine::GetRectTransform(mark);
    markRect->SetAnchorMin({1, 1});
    markRect->SetAnchorMax({1, 1});
    markRect->SetAnchoredPosition({-26, -26});
    ViewLayout::AddImage(mark, Color(0.95f, 0.25f, 0.25f, 1))->raycastTarget = false;
    ViewLayout::AddLabel(ViewLayout::Stretched("Label", mark), "!", 26, Color::white(), TextAnchor::MiddleCenter);
    mark->SetActive(false);
    tab->ExclamationMark = mark;
    return tab;
}

} // namespace

GameObject* BuildTabButtonView(GameObject* parent) {
    GameObject* root = Engine::CreateUIObject("TabButton", parent);
    BuildButton(root)->deadZone = TabOverlap;
    return root;
}

GameObject* BuildLastTabButtonView(GameObject* parent) {
    GameObject* root = Engine::CreateUIObject("LastTabButton", parent);
    BuildButton(root);
    return root;
}

// The bar's first element holds no screen (the game has no quests): it keeps its place in the bar
// at no width and without a picture, so the buttons fill the whole bar.
GameObject* BuildQuestTabView(GameObject* parent) {
    GameObject* root = Engine::CreateUIObject("QuestTab", parent);
    auto* element = root->AddComponent<TabElement>();
    element->minFixedSize = 0;
    element->deadZone = 0;
    return root;
}

GameObject* BuildMenuStateView(GameObject* parent) {
    GameObject* root = ViewLayout::Stretched("MenuStateView", parent);
    ViewLayout::AddImage(root, Color::white());
    GameUI::ColorController::Add(root, "menu.background");
    auto* connector = root->AddComponent<MenuStateConnector>();

    GameObject* header = ViewLayout::Anchored("Header", root, {0, 1}, {1, 1}, {0, -HeaderHeight}, {0, 0});
    // The ad networks' banner covers the top of the screen: the header goes below it.
    Common::Managers::MoveIfBannerEnabled::Add(header, Common::Managers::MoveIfBannerEnabled::Direction::DOWN,
                                               Common::Managers::MoveIfBannerEnabled::Mode::MOVE);
    ViewLayout::AddImage(header, Color::white());
    GameUI::ColorController::Add(header, "menu.bar");
    // From left to right, each clear of the next: the pencil and nickname, the balances (centred),
    // the trophy icon and count, the privacy-policy button. Left of the centre the nickname ends
    // NicknameGap short of the coin panel; right of it the trophies start right of the gem panel.
    GameObject* nicknameArea = ViewLayout::Anchored("EditNicknameButton", header, {0, 0}, {0.5f, 1}, {20, 0},
                                                    {-BalancesLeft - NicknameGap, 0});
    auto* nicknameBackground = ViewLayout::AddImage(nicknameArea, Color(1, 1, 1, 0));
    auto* editNickname = nicknameArea->AddComponent<Engine::Button>();
    editNickname->targetGraphic = nicknameBackground;
    connector->editNicknameButton = editNickname;
    GameObject* pencil =
        ViewLayout::Anchored("Pencil", nicknameArea, {0, 0.5f}, {0, 0.5f}, {8, -24}, {56, 24});
    auto* pencilPicture = ViewLayout::AddImage(pencil, Color::white());
    pencilPicture->sprite = Engine::Resources::Load<Engine::Sprite>("UI/Icons/Edit");
    pencilPicture->raycastTarget = false;
    // A long nickname shrinks to fit on its one line; one too long even at the smallest size ends
    // with an ellipsis: the frame is one line high at the largest size and too low for two lines
    // at the smallest, so the text never wraps and never leaves its frame.
    GameObject* nickname = ViewLayout::Anchored("NicknameText", nicknameArea, {0, 0.5f}, {1, 0.5f},
                                                {68, -NicknameFrameHeight / 2}, {0, NicknameFrameHeight / 2});
    connector->NicknameText = ViewLayout::AddLabel(nickname, "", 44, Color::white(), TextAnchor::MiddleLeft);
    connector->NicknameText.Get()->fontStyle = Engine::FontStyle::Bold;
    connector->NicknameText.Get()->resizeTextForBestFit = true;
    connector->NicknameText.Get()->resizeTextMinSize = 24;
    connector->NicknameText.Get()->resizeTextMaxSize = 44;
    // Both balances between the nickname and the trophies.
    const auto* registry = Common::Managers::Manager::Get<DataAssetsManager>();
    GameObject* balances = ViewLayout::Centered("Balances", header, {500, 80}, {0, 0});
    Gameplay::BuildCurrencyItemView(
        balances, "SoftCurrency",
        registry ? registry->GetAsset<Gameplay::CurrencyAsset>("SoftCurrency") : nullptr, -60, 0);
    Gameplay::BuildCurrencyItemView(
        balances, "HardCurrency",
        registry ? registry->GetAsset<Gameplay::CurrencyAsset>("HardCurrency") : nullptr, 190, 0);
    GameObject* trophy =
        ViewLayout::Anchored("TrophyIcon", header, {1, 0.5f}, {1, 0.5f}, {-310, -32}, {-246, 32});
    auto* trophyPicture = ViewLayout::AddImage(trophy, Color::white());
    trophyPicture->sprite = Engine::Resources::Load<Engine::Sprite>("UI/Icons/Trophy");
    trophyPicture->preserveAspect = true;
    trophyPicture->raycastTarget = false;
    // A count too wide for its frame shrinks like the nickname. A developer build keeps room on its
    // right for the developer button.
    const bool developerBuild = Engine::Application::isDeveloperBuild();
    GameObject* trophies = ViewLayout::Anchored("TrophiesCountText", header, {1, 0.5f}, {1, 0.5f}, {-236, -26},
                                                {developerBuild ? -148.0f : -92.0f, 26});
    connector->TrophiesCountText =
        ViewLayout::AddLabel(trophies, "0", 48, Color(1, 0.85f, 0.35f, 1), TextAnchor::MiddleLeft);
    connector->TrophiesCountText.Get()->fontStyle = Engine::FontStyle::Bold;
    connector->TrophiesCountText.Get()->resizeTextForBestFit = true;
    connector->TrophiesCountText.Get()->resizeTextMinSize = 28;
    connector->TrophiesCountText.Get()->resizeTextMaxSize = 48;
    // The developer's way to the cheat tab, between the trophies and the privacy policy.
    if (developerBuild) {
        GameObject* dev = ViewLayout::Anchored("DevButton", header, {1, 0.5f}, {1, 0.5f}, {-140, -28}, {-84, 28});
        auto* devBackground = ViewLayout::AddImage(dev, Color(0.75f, 0.20f, 0.20f, 1));
        auto* devButton = dev->AddComponent<Engine::Button>();
        devButton->targetGraphic = devBackground;
        ViewLayout::AddLabel(ViewLayout::Stretched("Label", dev), "C", 38, Color::white(), TextAnchor::MiddleCenter)
            ->fontStyle = Engine::FontStyle::Bold;
        connector->devButton = devButton;
        dev->AddComponent<DevButtonShower>();
    }
    // The privacy policy, at the header's right end.
    GameObject* policy = ViewLayout::Anchored("PrivacyPolicyButton", header, {1, 0.5f}, {1, 0.5f}, {-76, -28}, {-20, 28});
    auto* policyBackground = ViewLayout::AddImage(policy, Color(0.30f, 0.36f, 0.60f, 1));
    policy->AddComponent<Engine::Button>()->targetGraphic = policyBackground;
    ViewLayout::AddLabel(ViewLayout::Stretched("Label", policy), "i", 38, Color::white(), TextAnchor::MiddleCenter)
        ->fontStyle = Engine::FontStyle::Bold;
    auto* privacy = policy->AddComponent<Common::Managers::PrivacyPolicyButton>();
    if (const auto* connection = Common::Managers::Manager::Get<Common::Managers::ConnectionInfoManager>()) {
        privacy->defaultUrl = connection->homeURL() + Common::Connection::GameServerRequests::PolicyOneStep;
    }

    GameObject* content = ViewLayout::Anchored("Content", root, {0, 0}, {1, 1}, {0, BarHeight}, {0, -HeaderHeight});
    Common::Managers::MoveIfBannerEnabled::Add(content, Common::Managers::MoveIfBannerEnabled::Direction::DOWN,
                                               Common::Managers::MoveIfBannerEnabled::Mode::FLATTEN);
    content->AddComponent<Engine::RectMask2D>();
    connector->_Content = Engine::GetRectTransform(content);
    connector->_FullContent = Engine::GetRectTransform(ViewLayout::Stretched("FullContent", content));

    GameObject* bar = ViewLayout::Anchored("TabBar", root, {0, 0}, {1, 0}, {0, 0}, {0, BarHeight});
    ViewLayout::AddImage(bar, Color::white());
    GameUI::ColorController::Add(bar, "menu.bar");
    connector->ButtonsParent = Engine::GetRectTransform(bar);
    connector->TabsController = bar->AddComponent<TabsController>();
    connector->TabsController.Get()->animationCurve = Common::Behaviours::AnimationCurve(
        {{0, 0, 0, 2}, {1, 1, 0, 0}}); // eases out
    connector->ButtonTabTemplate = Engine::Resources::Load<Engine::Prefab>(TabButtonTemplatePath);
    connector->ButtonLastTabTemplate = Engine::Resources::Load<Engine::Prefab>(LastTabButtonTemplatePath);
    connector->QuestTabTemplate = Engine::Resources::Load<Engine::Prefab>(QuestTabTemplatePath);
    return root;
}

} // namespace MainMenu
