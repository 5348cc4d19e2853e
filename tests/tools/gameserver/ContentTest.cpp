/*
 * Runs a local game server on settings files written to temporary folders and checks its answers
 * through a test client. The document tests go in two steps: a POST answers with a full address,
 * Target cuts the server's base address off it, and a GET fetches the document found there. The
 * configured fixture gives each of its tests a new folder, file, server and client, each built
 * from the one before. Most of the settings tests need no server: they parse or load settings
 * directly and expect std::runtime_error for faulty ones.
 */
#include "tests/support/LocalGameServer.h"
#include "tests/tools/gameserver/support/ServerClient.h"
#include "tools/gameserver/GameServer.h"
#include "tools/gameserver/ServerSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

// What the server hands out from its settings file: the settings and translation documents (each
// behind the address of a first request), the server time, the policy and the image addresses.
namespace {

using GameServerTesting::Pairs;
using nlohmann::json;

const Pairs commonForm = {
    {"playerId", "p"}, {"platform", "android"}, {"gamename", "crystalarena"}, {"package_id", "com.example.arena"}};

// The file name is fixed, so a second call with the same folder replaces the earlier settings.
std::filesystem::path WriteSettings(const Testing::TempFolder& folder, const std::string& text) {
    std::filesystem::path file = folder.path() / "settings.json";
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // path is returned.
    std::ofstream(file) << text;
    return file;
}

// The path and query of an address on the server.
std::string Target(const Testing::LocalGameServer& server, const std::string& address) {
    // Searching backwards from position 0 can match only at the start, so this checks a prefix. A
    // mismatch is recorded but doesn't stop the helper, and an address shorter than the base then
    // makes substr throw.
    EXPECT_EQ(address.rfind(server.BaseUrl(), 0), 0u) << address;
    // The base address ends in a slash, which is cut off with it and so put back here: base plus
    // "policy/policyOneStep" becomes "/policy/policyOneStep".
    return "/" + address.substr(server.BaseUrl().size());
}

TEST(ContentTest, TheDefaultSettingsLetTheGameShowItsConsentPage) {
    Testing::LocalGameServer server;
    GameServerTesting::ServerClient client(server);
    auto address = client.Post("/game/getSettingsURL", commonForm);
    ASSERT_EQ(address.status, 200);
    auto document = client.Get(Target(server, address.body));
    ASSERT_EQ(document.status, 200);
    EXPECT_EQ(document.Json()["policy.check.enabled"], true);
}

class ConfiguredContentTest : public ::testing::Test {
protected:
    // The return type is written out in full because inside this class the plain name Options
    // means this function.
    static Testing::LocalGameServer::Options Options(const std::filesystem::path& settings) {
        Testing::LocalGameServer::Options options;
        options.settingsFile = settings;
        return options;
    }

    Testing::TempFolder folder;
    // Members are built in the order they are declared: the folder must exist before the settings
    // are written into it, and the server must be up before the client takes it. Reordering them
    // breaks the fixture.
    Testing::LocalGameServer server{Options(WriteSettings(folder, R"({
        "settings": {"banner.enabled": false, "adreq.0.minsessions": 3, "consent.url": "https://example.org/x"},
        "translations": {"Polish": {"menu.play": "GRAJ"}},
        "policy": {"page": "<p>policy</p>"},
        "crosspromoImages": {"Crosspromo/Container/bubble.png": "https://images.example.org/bubble.png"}
    })"))};
    GameServerTesting::ServerClient client{server};
};

TEST_F(ConfiguredContentTest, TheSettingsDocumentIsTheFilesSettings) {
    auto document = client.Get(Target(server, client.Post("/game/getSettingsURL", commonForm).body));
    EXPECT_EQ(document.Json(),
              json::parse(R"({"banner.enabled": false, "adreq.0.minsessions": 3, "consent.url": "https://example.org/x"})"));
}

TEST_F(ConfiguredContentTest, TranslationsComeByLanguageAndAnUnknownLanguageGetsAnEmptyDocument) {
    auto polish = client.Post("/game/getTranslationsURL", GameServerTesting::With(commonForm, {{"language", "Polish"}}));
    ASSERT_EQ(polish.status, 200);
    // The document is the object stored under the language's name, without that name around it.
    EXPECT_EQ(client.Get(Target(server, polish.body)).Json(), json::parse(R"({"menu.play": "GRAJ"})"));
    // An unknown language still gets an address, and only the document behind it is empty. A name
    // such as "../x" is refused at this first step.
    auto klingon = client.Post("/game/getTranslationsURL", GameServerTesting::With(commonForm, {{"language", "Klingon"}}));
    EXPECT_EQ(client.Get(Target(server, klingon.body)).Json(), json::object());
    EXPECT_EQ(client.Post("/game/getTranslationsURL", GameServerTesting::With(commonForm, {{"language", "../x"}})).status,
              400);
}

TEST_F(ConfiguredContentTest, TheServerTimeIsTheServerClockInSeconds) {
    EXPECT_EQ(client.Get("/Time/GetTime").body, "1800000000");
    server.AdvanceTime(90);
    EXPECT_EQ(client.Get("/Time/GetTime").body, "1800000090");
}

TEST_F(ConfiguredContentTest, ThePolicyAddressLeadsToTheServersOwnPage) {
    // The package id travels in the query, while the common form is the body.
    auto address = client.Post("/policy/getUrl", commonForm, {{"packageid", "com.example.arena"}});
    ASSERT_EQ(address.status, 200);
    EXPECT_EQ(address.body, server.BaseUrl() + "policy/policyOneStep");
    // The game adds the game name, title and platform to the address when it opens it.
    auto page = client.Get(Target(server, address.body), {{"gamename", "crystalarena"}, {"platform", "android"}});
    EXPECT_EQ(page.body, "<p>policy</p>");
}

TEST_F(ConfiguredContentTest, ImageAddressesAreJsonStringsAndEmptyForAnUnknownImage) {
    EXPECT_EQ(client.Get("/CrosspromoContainer/ImagePath?filePath=Crosspromo/Container/bubble.png").Json(),
              "https://images.example.org/bubble.png");
    EXPECT_EQ(client.Get("/CrosspromoContainer/ImagePath?filePath=Crosspromo/Background/none.png").Json(), "");
}

TEST(ServerSettingsTest, AFaultySettingsFileIsRefusedWithItsReason) {
    // The reason is only a fragment of the expected message, so the wording around it can change
    // without breaking the case.
    struct Case {
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {R"([])", "must be a JSON object"},
        {R"({"settings": [1]})", "settings must be an object"},
        {R"({"translations": {"English": "x"}})", "translations.English must be an object"},
        {R"({"rankings": [{"controller": "Daily Ranking"}]})", "rankings[0].controller must be letters"},
        {R"({"rankings": [{"controller": "Inbox"}]})", "a controller of the server's own"},
        {R"({"rankings": [{"controller": "A"}, {"controller": "A"}]})", "is used twice"},
        {R"({"rankings": [{"controller": "A", "global": true}, {"controller": "B", "global": true}]})",
         "one global ranking"},
        {R"({"rankings": [{"controller": "A", "name": "da;ily"}]})", "must not hold"},
        {R"({"rankings": [{"controller": "A", "periodSeconds": 0}]})", "periodSeconds must be a whole number"},
        {R"({"rankings": [{"controller": "A", "tiers": [{"from": 5, "to": 1}]}]})", "needs 0 <= from <= to"},
        {R"({"inbox": {"rankingMessagePrefix": "a;b"}})", "rankingMessagePrefix"},
    };
    for (const Case& c : cases) {
        try {
            Tools::GameServer::ServerSettings::FromJson(nlohmann::ordered_json::parse(c.json));
            // This failure isn't fatal, so the remaining cases still run.
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << c.json << ": " << error.what();
        }
    }
    Testing::TempFolder folder;
    // Here the text isn't JSON at all, and the error must come out of the server's constructor as
    // a std::runtime_error too.
    EXPECT_THROW(Testing::LocalGameServer(Testing::LocalGameServer::Options{WriteSettings(folder, "{nope")}),
                 std::runtime_error);
}

TEST(ServerSettingsTest, ATranslationsFolderAddsTheLanguagesTheFileLeavesOut) {
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "texts");
    std::ofstream(folder.path() / "texts" / "Polish.json") << R"({"menu.title": "Menu główne"})";
    std::ofstream(folder.path() / "texts" / "German.json") << R"({"menu.title": "Hauptmenü"})";
    std::ofstream(folder.path() / "texts" / "notes.txt") << "not a document";
    // The relative name "texts" is found beside the settings file. Polish comes from the folder,
    // German is in both places and the settings file wins, and notes.txt is no language, which
    // leaves two.
    const auto settings = Tools::GameServer::ServerSettings::Load(
        WriteSettings(folder, R"({"translations": {"German": {"menu.title": "Menü"}}, "translationsFolder": "texts"})"));
    EXPECT_EQ(settings.translations.size(), 2u);
    EXPECT_EQ(settings.translations.at("Polish"), nlohmann::ordered_json::parse(R"({"menu.title": "Menu główne"})"));
    EXPECT_EQ(settings.translations.at("German")["menu.title"], "Menü");

    // From here on the folder that just loaded is faulty, because a language's document must be an
    // object. The three settings below fail on this document, on a missing folder and on a folder
    // name that isn't a string.
    std::ofstream(folder.path() / "texts" / "Czech.json") << "[1, 2]";
    for (const char* json :
         {R"({"translationsFolder": "texts"})", R"({"translationsFolder": "missing"})", R"({"translationsFolder": 3})"}) {
        EXPECT_THROW(Tools::GameServer::ServerSettings::Load(WriteSettings(folder, json)), std::runtime_error) << json;
    }
}

TEST(ServerSettingsTest, TheDefaultFileServesTheGamesOwnTranslations) {
    Testing::LocalGameServer server;
    GameServerTesting::ServerClient client(server);
    auto address = client.Post("/game/getTranslationsURL", GameServerTesting::With(commonForm, {{"language", "Polish"}}));
    EXPECT_EQ(client.Get(Target(server, address.body)).Json()["menu.title"], "Menu główne");
}

} // namespace
