/*
 * Plays the consent popup as a player would: pages are pushed as a state, the buttons and the
 * checkbox of the view are operated directly, and frames pass so that the state machine and the
 * requests can follow. Acceptance is then checked in the preferences and in the reports sent to
 * the server. The privacy-policy button is tested on the same managers, with the server's answer
 * to its request for an address scripted as a failure and then a success.
 */
#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/FormFactory.h"
#include "core/connection/WebRequestManager.h"
#include "core/states/CanvasManager.h"
#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Canvas.h"
#include "services/policy/PolicyPopupModule.h"
#include "services/policy/PolicyPopupState.h"
#include "services/policy/PrivacyPolicyButton.h"
#include "services/policy/views/PolicyPopupView.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/services/support/ServicesRuntime.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <queue>
#include <string>

// The consent popup's pages (checkbox, "More info", the acceptance report) and the privacy-policy
// button, against scripted replies of the game server.
namespace PolicyPopupPagesTests {

// Batched with files that open Common::Managers, whose States would clash with the popup's.
namespace States = ::States;
using Testing::FakeHttpClient;

class PolicyPagesTest : public ::testing::Test {
protected:
    PolicyPagesTest() {
        // The view is built from a registered prefab, so this must happen before the popup is
        // first shown.
        Engine::Resources::RegisterPrefab(States::PolicyPopupState::viewTemplate, States::BuildPolicyPopupView);
        CoreTesting::LoadManagers([&](Engine::GameObject* container) {
            CoreTesting::AddManager<Common::Managers::ConnectionInfoManager>(container)->gameName = "crystals";
            CoreTesting::AddManager<WebRequestManager>(container);
            // The popup needs a canvas to be shown on, and no scene supplies one here.
            CoreTesting::AddManager<Common::Managers::CanvasManager>(container)->mainCanvas =
                Common::Managers::CanvasManager::CreateDefaultCanvas();
            machine = CoreTesting::AddManager<Common::Managers::StateMachineManager>(container);
            // Added to the state machine's own object, as a state that PushState can then find by
            // its type.
            popup = CoreTesting::AddManager<States::PolicyPopupState>(machine->gameObject());
        });
        // One frame lets the managers start before a test pushes a page.
        runtime.test.Frame();
    }
    // `finished` counts the calls made when the popup is done, which tells one call for the whole
    // queue from one for each page. The frames let the pushed state come up and fill its view.
    void Show(std::queue<States::PolicyPopupData> pages) {
        machine->PushState<States::PolicyPopupState>(
            std::make_shared<States::PolicyPopupStateStartParameter>(std::move(pages), [this] { ++finished; }));
        runtime.test.Frames(3);
    }
    static States::PolicyPopupData Page(int id, bool checkbox, std::string url) {
        States::PolicyPopupData page;
        page.popupId = id;
        page.showCheckbox = checkbox;
        page.url = std::move(url);
        return page;
    }
    // The colour is on the image beside the button component. It is read afresh each time, since
    // ticking the checkbox changes it.
    Engine::Color AcceptButtonColour() const {
        return popup->connector()->rightButton.Get()->gameObject()->GetComponent<Engine::Image>()->color;
    }

    // The folder comes before the runtime that is built on its path.
    Testing::TempFolder data;
    ServicesTesting::ServicesRuntime runtime{data.path()};
    Common::Managers::StateMachineManager* machine = nullptr;
    States::PolicyPopupState* popup = nullptr;
    int finished = 0;
};

TEST_F(PolicyPagesTest, APageWithTheCheckboxIsAcceptedOnceTickedAndEachAcceptanceIsReported) {
    Testing::LogCapture log;
    // Page 3 has a checkbox and an address, page 4 has neither, so the second also proves that the
    // parts of the first are hidden again.
    Show(std::queue<States::PolicyPopupData>({Page(3, true, "https://example.com/terms"), Page(4, false, "")}));
    auto& view = *popup->connector();
    EXPECT_TRUE(view.checkboxGroup.Get()->activeSelf());
    EXPECT_EQ(view.checkboxText.Get()->text, "I accept");
    EXPECT_FALSE(view.rightButton.Get()->interactable());
    // Taken while the button is disabled, as the measure for the comparisons after each tick.
    const Engine::Color grey = AcceptButtonColour();
    // Invoking the event goes past the disabled button, so the popup's own handler has to refuse
    // the acceptance.
    view.rightButton.Get()->onClick.Invoke();
    runtime.test.Frame();
    EXPECT_FALSE(Common::Managers::PolicyPopupModule::WasPolicyShown(3)) << "not before the tick";

    view.checkbox.Get()->SetIsOn(true);
    EXPECT_TRUE(view.rightButton.Get()->interactable());
    EXPECT_NE(AcceptButtonColour(), grey);
    // Taking the tick away must bring back the disabled look, not only setting it change the
    // colour.
    view.checkbox.Get()->SetIsOn(false);
    EXPECT_EQ(AcceptButtonColour(), grey);
    view.checkbox.Get()->SetIsOn(true);

    EXPECT_TRUE(view.leftButton.Get()->gameObject()->activeSelf());
    EXPECT_EQ(view.leftButtonText.Get()->text, "More info");
    view.leftButton.Get()->onClick.Invoke();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Opening https://example.com/terms"));

    // Accepting stores page 3 as shown, sends its report and moves on to page 4 within the same
    // popup.
    view.rightButton.Get()->onClick.Invoke();
    runtime.test.Frames(3);
    EXPECT_TRUE(Common::Managers::PolicyPopupModule::WasPolicyShown(3));
    ASSERT_EQ(popup->popupData().popupId, 4);
    // The view is asked for again, so these checks do not depend on the reference taken for page
    // 3.
    EXPECT_FALSE(popup->connector()->checkboxGroup.Get()->activeSelf());
    EXPECT_FALSE(popup->connector()->leftButton.Get()->gameObject()->activeSelf()) << "no address, no More info";
    popup->connector()->rightButton.Get()->onClick.Invoke();
    runtime.test.Frames(2);
    // Called once, after the last page.
    EXPECT_EQ(finished, 1);

    std::vector<std::string> reports;
    for (const auto& request : runtime.http->requests()) {
        // Picks the reports out of all the requests the client saw. The form sent along is the
        // basic one; the popup's number travels in the address.
        if (request.url.find("policypopup/registerWindowAccept") != std::string::npos) {
            EXPECT_EQ(request.method, "POST");
            EXPECT_EQ(request.body, FormFactory::CreateBasicWWWForm().EncodedBody());
            reports.push_back(request.url);
        }
    }
    const std::string base = ServicesTesting::serverUrl + "policypopup/registerWindowAccept?playerid=test-device";
    // One report for each page, in the order of acceptance; only the number at the end differs.
    EXPECT_EQ(reports, (std::vector<std::string>{base + "&platform=android&gamename=crystals&popupid=3",
                                                 base + "&platform=android&gamename=crystals&popupid=4"}));
}

// An address of another kind than http or https, as a server could send it, is never opened.
TEST_F(PolicyPagesTest, AMoreInfoAddressThatIsNotAWebAddressIsNotOpened) {
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "xdg-open https://x; rm -rf ~"}) {
        SCOPED_TRACE(address);
        // A new capture for each address, so the warning for one cannot satisfy the check for the
        // next.
        Testing::LogCapture log;
        Show(std::queue<States::PolicyPopupData>({Page(1, false, address)}));
        popup->connector()->leftButton.Get()->onClick.Invoke();
        EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "Opening"));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "only http and https addresses are"));
        // Accepts the page to close the popup, so that the next round can push it again.
        popup->connector()->rightButton.Get()->onClick.Invoke();
        runtime.test.Frames(2);
    }
}

TEST_F(PolicyPagesTest, ThePrivacyPolicyButtonOpensTheAddressTheServerGaveOrItsDefault) {
    const std::string ask = ServicesTesting::serverUrl + "policy/getUrl?packageid=com.example.crystalarena";
    // Replies to one address are used up in order: the first button made gets the failure, the
    // second the address.
    runtime.http->QueueReply(ask, FakeHttpClient::Reply("", 500));
    runtime.http->QueueReply(ask, FakeHttpClient::Reply("https://policies.example/crystal"));
    Testing::LogCapture log;
    // Builds a button the way a scene would. The default address is set before the frames run, and
    // those frames let the request for the address go out and be answered.
    auto make = [&] {
        Engine::GameObject* object = Engine::GameObject::Create("PrivacyPolicyButton");
        object->AddComponent<Engine::Button>();
        auto* button = object->AddComponent<Common::Managers::PrivacyPolicyButton>();
        button->defaultUrl = "https://game.test/policy/policyOneStep";
        runtime.test.Frames(3);
        return button;
    };
    auto* failed = make();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Download policy URL error"));
    // A failed request stores nothing, so the next button asks again and this one falls back on
    // its default.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Common::Managers::PrivacyPolicyButton::UrlKey));
    // The game's name, title and platform are appended as a query; the space in the title becomes
    // %20.
    EXPECT_EQ(failed->Address(),
              "https://game.test/policy/policyOneStep?gamename=crystals&gametitle=Crystal%20Arena&platform=android");

    auto* button = make();
    // The answer is stored without the query, which is added when the address is opened.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(Common::Managers::PrivacyPolicyButton::UrlKey),
              "https://policies.example/crystal");
    button->gameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info,
                             "Opening https://policies.example/crystal?gamename=crystals&gametitle=Crystal%20Arena"));

    // Replaces the stored address behind the button's back. Open reads it at that moment, so the
    // check for http and https has to apply to the stored value as well, not only to the server's
    // answer on arrival.
    Engine::PlayerPrefs::SetString(Common::Managers::PrivacyPolicyButton::UrlKey, "file:///etc/passwd");
    button->Open();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Not opened, only http and https addresses are"));
}

} // namespace PolicyPopupPagesTests
