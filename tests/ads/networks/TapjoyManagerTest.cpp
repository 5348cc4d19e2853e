/*
 * Checks how the offerwall manager connects, defines placements and shows their content, mostly
 * against a recording service whose calls can be compared as text, order included. Consent makes
 * the manager ask for a connection, but the recording service is connected only when a test calls
 * ReportConnected, which tells the manager's listener. Callbacks and the placements module wait
 * for that moment, so a test has to give consent before it reports the connection. Two tests do
 * without the recorder: one uses the build's own local service, the other a container that lacks
 * the manager.
 */
#include "ads/networks/TapjoyManager.h"

#include "ads/networks/TapjoyPlacementsModule.h"
#include "core/connection/ConnectionInfoManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/services/support/ServicesRuntime.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace Common::Managers;

namespace {

// An offerwall service that records what it is asked; the test reports its connection.
class RecordingOfferwall : public OfferwallService {
public:
    // Holds settings, connects, requests and shows in the order they came. Creating a placement
    // goes to the list below instead, and queries leave no trace.
    std::vector<std::string> calls;
    std::vector<std::string> placements;
    // Names that a test has declared ready. Showing does not remove a name, so its content stays
    // ready.
    std::set<std::string> ready;
    // Not owned, and null until the manager registers itself, so ReportConnected may be called
    // only after that.
    OfferwallListener* listener = nullptr;
    bool isConnected = false;

    void SetKeys(const std::string& android, const std::string& ios) override {
        calls.push_back("keys " + android + " " + ios);
    }
    void SetAutoConnect(bool enabled) override { calls.push_back(enabled ? "auto on" : "auto off"); }
    void SetSubjectToGDPR(bool subject) override { calls.push_back(subject ? "gdpr on" : "gdpr off"); }
    void SetUserConsent(const std::string& consent) override { calls.push_back("consent " + consent); }
    void SetListener(OfferwallListener* newListener) override { listener = newListener; }
    void Connect(const std::string& key) override { calls.push_back("connect " + key); }
    bool IsConnected() const override { return isConnected; }
    PlacementHandle CreatePlacement(const std::string& name) override {
        placements.push_back(name);
        // A handle is the position in the list plus one: the first placement gets 1, and Name(1)
        // reads index 0.
        return static_cast<PlacementHandle>(placements.size());
    }
    void RequestContent(PlacementHandle placement) override { calls.push_back("request " + Name(placement)); }
    bool IsContentReady(PlacementHandle placement) const override { return ready.contains(Name(placement)); }
    void ShowContent(PlacementHandle placement) override { calls.push_back("show " + Name(placement)); }
    // Takes only handles that CreatePlacement returned; 0 or a number past the last placement
    // would index outside the list.
    std::string Name(PlacementHandle placement) const {
        return placements[static_cast<size_t>(placement - 1)];
    }
    void Update() override {}

    void ReportConnected() {
        // Set before the listener is told, so that code run by the callback already finds the
        // service connected.
        isConnected = true;
        listener->OnConnectSuccess();
    }
};

class TapjoyManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The blanks and the line break around the keys are there to be trimmed. The resource is
        // written before the runtime is built on the folder, which is why the runtime is a pointer
        // filled in here and not a member with an initialiser.
        ServicesTesting::WriteResource(data.path(), "RuntimeFolioData.json", R"({"crystals": {"strings": {
            "tapjoy.android.sdkkey": " android-key ", "tapjoy.ios.sdkkey": "ios-key\n"},
            "ints": {}, "floats": {}, "bools": {}}})");
        runtime = std::make_unique<ServicesTesting::ServicesRuntime>(data.path());
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            CoreTesting::AddManager<ConnectionInfoManager>(root)->gameName = "crystals";
            tapjoy = CoreTesting::AddManager<TapjoyManager>(root);
        });
    }
    // Replaces the manager's service, so it has to run before consent for the connection calls to
    // be recorded. The manager takes ownership, and the raw pointer is taken before the move
    // because the unique pointer is empty afterwards.
    RecordingOfferwall& UseRecording() {
        auto service = std::make_unique<RecordingOfferwall>();
        offerwall = service.get();
        tapjoy->SetOfferwallService(std::move(service));
        return *offerwall;
    }

    Testing::TempFolder data;
    std::unique_ptr<ServicesTesting::ServicesRuntime> runtime;
    TapjoyManager* tapjoy = nullptr;
    RecordingOfferwall* offerwall = nullptr;
};

TEST_F(TapjoyManagerTest, ConsentConnectsWithTheTrimmedPerGameKeys) {
    UseRecording();
    Testing::LogCapture log;
    tapjoy->OnConsentSpecified(true);
    // Both keys are handed over, but the connection itself is made with the Android one. Consent
    // true arrives as the text "1".
    EXPECT_EQ(offerwall->calls, (std::vector<std::string>{"keys android-key ios-key", "auto off", "gdpr on",
                                                          "consent 1", "connect android-key"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "TapJoy: connect called"));
    // The service gets the key, but no log line may show it.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find("android-key"), std::string::npos) << line.text;
    }
}

TEST_F(TapjoyManagerTest, TheSceneKeyReplacesThePerGameKeys) {
    UseRecording();
    tapjoy->adKey = "scene-key";
    tapjoy->OnConsentSpecified(false);
    // With a scene key the per-game keys are not passed on at all: there is no "keys" entry, and
    // the connection uses the scene key directly.
    EXPECT_EQ(offerwall->calls,
              (std::vector<std::string>{"auto off", "gdpr off", "consent 0", "connect scene-key"}));
}

TEST_F(TapjoyManagerTest, AFailedConnectionIsTriedAgainAtOnce) {
    UseRecording();
    tapjoy->OnConsentSpecified(true);
    // Emptied so that the comparison below sees only what the failure causes.
    offerwall->calls.clear();
    offerwall->listener->OnConnectFailure();
    // No frame has run since the failure, so the retry comes from within the callback. It repeats
    // the connect alone, without the keys or the consent.
    EXPECT_EQ(offerwall->calls, std::vector<std::string>{"connect android-key"});
}

TEST_F(TapjoyManagerTest, PlacementsAreDefinedOnlyOnceConnected) {
    UseRecording();
    Testing::LogCapture log;
    // This definition is dropped, not kept for later: after the connection the list of placements
    // holds "Pause" alone.
    tapjoy->DefinePlacement("Early");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Not connected to Tapjoy!"));
    std::vector<std::string> order;
    tapjoy->AddOnConnectedCallback([&] { order.push_back("first"); });
    tapjoy->AddOnConnectedCallback([&] { order.push_back("second"); });
    tapjoy->OnConsentSpecified(true);
    // Consent only asks for the connection; the callbacks wait until it is reported.
    EXPECT_TRUE(order.empty());
    offerwall->ReportConnected();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    // Once connected, a callback runs inside the call that adds it, with no frame in between.
    tapjoy->AddOnConnectedCallback([&] { order.push_back("late"); });
    EXPECT_EQ(order.back(), "late");

    tapjoy->DefinePlacement("Pause");
    tapjoy->DefinePlacement("Pause");
    EXPECT_EQ(offerwall->placements, std::vector<std::string>{"Pause"});
    // The second definition adds neither a placement nor a request, so the request of the first is
    // still the last call.
    EXPECT_EQ(offerwall->calls.back(), "request Pause");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Placement already defined: Pause"));
}

TEST_F(TapjoyManagerTest, APlacementIsShownOnlyOnceDefinedAndReadyAndItsNextContentIsRequested) {
    UseRecording();
    Testing::LogCapture log;
    EXPECT_FALSE(tapjoy->ShowPlacement("lose"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Not connected to Tapjoy!"));
    tapjoy->OnConsentSpecified(true);
    offerwall->ReportConnected();
    offerwall->calls.clear();

    // Showing an unknown placement fails, but defines it and requests its content, so that a later
    // attempt can succeed.
    EXPECT_FALSE(tapjoy->ShowPlacement("lose"));
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Warning, "Placement lose isn't defined! Trying to define placement!"));
    EXPECT_EQ(offerwall->calls, std::vector<std::string>{"request lose"});
    // Now the placement is defined, but its name is not among the ready ones yet.
    EXPECT_FALSE(tapjoy->ShowPlacement("lose"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Tapjoy placement not ready for placement id: lose"));

    offerwall->ready.insert("lose");
    offerwall->calls.clear();
    EXPECT_TRUE(tapjoy->ShowPlacement("lose"));
    // The request follows the show, so the next content is already being fetched for the next
    // time.
    EXPECT_EQ(offerwall->calls, (std::vector<std::string>{"show lose", "request lose"}));
}

TEST_F(TapjoyManagerTest, TheGamesPlacementsAreDefinedWithEverySuffixOnConnection) {
    UseRecording();
    const std::vector<std::string> ids = {"Common",   "Rewarded",  "Title",       "Pause",
                                          "Gameplay", "Getblocks", "Getworldslot"};
    TapjoyPlacementsModule module(ids);
    Testing::LogCapture log;
    tapjoy->OnConsentSpecified(true);
    offerwall->ReportConnected();
    // Seven ids with seven distinct names each make 49 placements.
    EXPECT_EQ(offerwall->placements.size(), 49u);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning).size(), 7u); // each id again with the empty suffix
    // The first seven names all belong to the first id, so the module goes through the suffixes of
    // one id before it takes the next.
    EXPECT_EQ(std::vector<std::string>(offerwall->placements.begin(), offerwall->placements.begin() + 7),
              (std::vector<std::string>{"Common", "Common_nofloor", "Common_floor1", "Common_floor2",
                                        "Common_floor3", "Common_floor4", "Common_floor5"}));
}

TEST_F(TapjoyManagerTest, WithoutIdsTheCommonAndRewardedPlacementsAreDefined) {
    UseRecording();
    TapjoyPlacementsModule module;
    tapjoy->OnConsentSpecified(true);
    offerwall->ReportConnected();
    EXPECT_EQ(offerwall->placements.size(), 14u);
    // Two ids make 14 placements, and index 7 is the first name of the second id.
    EXPECT_EQ(offerwall->placements[7], "Rewarded");
}

TEST_F(TapjoyManagerTest, TheLocalServiceOfThisBuildConnectsInTheNextFrame) {
    TapjoyPlacementsModule module;
    Testing::LogCapture log;
    tapjoy->OnConsentSpecified(true);
    runtime->test.Frame();
    tapjoy->DefinePlacement("Pause");
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "Not connected to Tapjoy!"));
    // The warning proves that the module had defined "Rewarded" by then, which it can do only once
    // connected, so one frame was enough.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Placement already defined: Rewarded"));
}

TEST(TapjoyPlacementsModuleTest, TheOfferwallManagerMustBeInTheContainer) {
    Testing::TestRuntime test;
    // An empty scene: the module looks for the manager in its constructor and throws when there is
    // none.
    CoreTesting::LoadManagers([](Engine::GameObject*) {});
    EXPECT_THROW(TapjoyPlacementsModule module, std::logic_error);
}

} // namespace
