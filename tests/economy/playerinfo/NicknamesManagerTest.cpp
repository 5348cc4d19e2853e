/*
 * Runs whole client devices against a local server and checks nicknames after a round trip. A
 * `Device` starts a runtime with its own id and loads the managers; requests then answer through
 * callbacks while the runtime is pumped. `Reply` turns one such request into a plain return value,
 * and `StoredNickname` repeats it until a posted nickname can be read back. The server is declared
 * before the devices in each test, so it outlives them and carries the nickname from one to the
 * next.
 */
#include "services/nicknames/NicknamesManager.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/WebRequestManager.h"
#include "economy/playerinfo/INicknameHolder.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "economy/playerinfo/PlayerStandingManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/FakeGameServer.h" // PumpUntil
#include "tests/support/LocalGameServer.h"
#include "tests/support/TestRuntime.h"
#include "utilities/json/JSONHelper.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

// The nickname client against the real game server: the player's own nickname kept there, other
// players' nicknames looked up by their ids, and the player-info service taking the stored
// nickname at start.
namespace {

using Common::Managers::NicknamesManager;

// Stands in for the match coordinator, which keeps the nickname.
class NicknameHolder : public Common::Managers::Manager, public INicknameHolder {
public:
    std::string PlayerNickname() const override { return nickname; }
    void SetPlayerNickname(const std::string& value) override { nickname = value; }
    std::string OpponentNickname() const override { return {}; }
    // A recognisable starting value: a test can tell whether a server reply has replaced it.
    std::string nickname = "STORED";

protected:
    void Init() override {}
};

// One device talking to the server.
struct Device {
    // The runtime gets its configuration in the initialiser list, so the server's URL and the
    // device id are set before the managers load.
    Device(const Testing::LocalGameServer& server, const std::string& id) : test(Config(server, id)) {
        CoreTesting::LoadManagers([&](Engine::GameObject* container) {
            CoreTesting::AddManager<Common::Managers::ConnectionInfoManager>(container)->gameName =
                "crystalarena";
            CoreTesting::AddManager<WebRequestManager>(container);
            nicknames = CoreTesting::AddManager<NicknamesManager>(container);
            holder = CoreTesting::AddManager<NicknameHolder>(container);
            CoreTesting::AddManager<PlayerStandingManager>(container);
            CoreTesting::AddManager<PlayerInfoManager>(container);
        });
    }
    static Engine::RuntimeConfig Config(const Testing::LocalGameServer& server, const std::string& id) {
        Engine::RuntimeConfig config;
        // Without persistent preferences, a second device with the same id can learn the nickname
        // from the server alone.
        config.persistentPreferences = false;
        config.serverUrl = server.BaseUrl();
        config.device.deviceUniqueIdentifier = id;
        return config;
    }
    // Waits for the reply that `ask` hands to the action it is given.
    std::string Reply(const std::function<void(NicknamesManager::OnReply)>& ask) {
        // The optional keeps an empty reply apart from none yet. The callback writes to this local
        // by reference, so the method pumps until the reply is in; if it never comes, the
        // expectation fails and the result is empty text.
        std::optional<std::string> reply;
        ask([&](const std::string& text) { reply = text; });
        EXPECT_TRUE(Testing::PumpUntil(test, [&] { return reply.has_value(); }));
        return reply.value_or("");
    }
    // The stored nickname once the server has one (the post goes out beside the reads).
    std::string StoredNickname() {
        // Starting from "null" lets the loop run at least once. A read may overtake the post and
        // find nothing, so it is repeated, but at most 50 times, so that a lost post can't hang
        // the test.
        std::string reply = "null";
        for (int i = 0; i < 50 && reply == "null"; ++i) {
            reply = Reply([&](auto done) { nicknames->GetNickname(std::move(done)); });
        }
        return Common::Utils::JSONHelper::Deserialize<std::string>(reply);
    }

    Testing::TestRuntime test;
    NicknamesManager* nicknames = nullptr;
    NicknameHolder* holder = nullptr;
};

TEST(NicknamesManagerTest, ANicknameIsKeptAsItIsAndOthersLookItUpByThePlayersId) {
    Testing::LocalGameServer server;
    // Format placeholders, markup and an HTML entity: text that would come back changed if a step
    // on the way formatted, stripped or unescaped it.
    const std::string odd = "Ann {0} <b>&amp;%s";
    {
        Device ann(server, "a");
        ann.nicknames->SetNickname(odd);
        // Also serves as a wait: the nickname is known to be on the server before this device is
        // destroyed at the end of the block.
        EXPECT_EQ(ann.StoredNickname(), odd);
    }
    Device bob(server, "b");
    EXPECT_EQ(bob.Reply([&](auto done) { bob.nicknames->GetNickname(std::move(done)); }), "null");
    EXPECT_EQ(bob.holder->nickname, "STORED") << "no nickname on the server leaves the stored one";
    auto found =
        Common::Utils::JSONHelper::Deserialize<std::map<std::string, std::string>>(bob.Reply([&](auto done) {
            // The third id holds quotes and a comma, which would split it into two ids if it went
            // into the JSON unescaped. Ids without a nickname, "b" among them, are left out of the
            // answer rather than given an empty one.
            bob.nicknames->GetNicknames({"a", "b", "x\",\"y"}, std::move(done));
        }));
    EXPECT_EQ(found, (std::map<std::string, std::string>{{"a", odd}}));
    // Asking for nobody still brings a reply, an empty object, so the caller's action is not left
    // waiting.
    EXPECT_EQ(bob.Reply([&](auto done) { bob.nicknames->GetNicknames({}, std::move(done)); }), "{}");
}

TEST(NicknamesManagerTest, ThePlayerInfoServiceTakesTheNicknameTheServerKeepsAtStart) {
    Testing::LocalGameServer server;
    {
        Device first(server, "a");
        first.nicknames->SetNickname("Zed");
        EXPECT_EQ(first.StoredNickname(), "Zed");
    }
    Device again(server, "a");
    // The nickname arrives some time after the managers have loaded, so the test pumps until the
    // holder's "STORED" has given way to it.
    EXPECT_TRUE(Testing::PumpUntil(again.test, [&] { return again.holder->nickname == "Zed"; }));
}

} // namespace
