/*
 * Runs the model downloaders against a scripted HTTP client and checks which requests go out, what
 * reaches the receiver and what is logged. The fixture installs the client, builds the managers
 * that hold the game name, and runs each download as a routine on a host object while frames are
 * pumped. A two-step download asks for an address and then fetches the document found there,
 * whereas the one-step and content downloads post straight to a path. The language choice is
 * static state shared by the two-step downloads, so it must be cleared between tests.
 */
#include "core/model/ModelDownloader.h"
#include "core/model/OneStepModelDownloader.h"
#include "core/model/SafeModel.h"
#include "core/model/TwoStepsModelDownloader.h"
#include "tests/core/model/ModelTestSupport.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/TestRuntime.h"
#include "utilities/json/JsonReader.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Common::Connection::AbstractModelDownloader;
using Common::Connection::ModelDownloader;
using Common::Connection::OneStepModelDownloader;
using Common::Connection::SystemLanguage;
using Common::Connection::TwoStepsModelDownloader;
using Common::Model::SafeModel;
using Common::Utils::Json;
using Engine::LogLevel;
using Testing::FakeHttpClient;
using Fields = std::vector<std::pair<std::string, std::string>>;

constexpr const char* home = "http://game.test/";

// The downloaders' edge cases against the scripted HTTP client.
class ModelDownloadersTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto client = std::make_unique<FakeHttpClient>();
        // Taken before the move, which leaves client null. The runtime owns the object from then
        // on, and http is just a view of it.
        http = client.get();
        test.runtime().SetHttpClient(std::move(client));
        ModelTesting::BuildManagers();
        host = ModelTesting::CreateHost();
    }
    // The choice is static and would otherwise carry over into later tests of the same process.
    void TearDown() override { TwoStepsModelDownloader::languageToDownload.reset(); }

    // Runs the downloader's routine to its end; answers what reached the receiver.
    std::vector<Json> Download(AbstractModelDownloader& downloader) {
        std::vector<Json> received;
        host->StartRoutine(
            downloader.DownloadModelRoutine([&](const Json& value) { received.push_back(value); }));
        // Four frames have to be enough for both steps. The receiver holds a reference to the
        // local vector, so a routine still running after the return would write to a dead object.
        test.Frames(4);
        return received;
    }
    std::vector<std::string> Urls() const {
        std::vector<std::string> urls;
        for (const auto& request : http->requests()) {
            urls.push_back(request.method + " " + request.url);
        }
        return urls;
    }

    // Initialised before SetUp runs, since SetUp installs the client and builds the scene in it.
    // The two pointers below own nothing.
    Testing::TestRuntime test{ModelTesting::Config(home)};
    FakeHttpClient* http = nullptr;
    ModelTesting::Host* host = nullptr;
};

TEST_F(ModelDownloadersTest, OnlyTranslationsAskForALanguage) {
    struct Case {
        TwoStepsModelDownloader::Mode mode;
        std::optional<SystemLanguage> language;
        std::string url;
        // No value means that the form must have no language field at all, which differs from an
        // empty one.
        std::optional<std::string> sentLanguage;
    };
    // A settings download ignores the language even when one is chosen. With no choice made,
    // translations ask for English. SerboCroatian is sent as Serbocroatian, so the sent name isn't
    // simply the enumerator's spelling.
    const Case cases[] = {
        {TwoStepsModelDownloader::Mode::SETTINGS, SystemLanguage::Polish,
         "http://game.test/game/getSettingsURL", std::nullopt},
        {TwoStepsModelDownloader::Mode::TRANSLATIONS, std::nullopt,
         "http://game.test/game/getTranslationsURL", "English"},
        {TwoStepsModelDownloader::Mode::TRANSLATIONS, SystemLanguage::SerboCroatian,
         "http://game.test/game/getTranslationsURL", "Serbocroatian"},
    };
    for (const Case& c : cases) {
        TwoStepsModelDownloader::languageToDownload = c.language;
        // The client records requests over the whole loop, so each case measures its own. Exactly
        // one more also means that no document was requested, as no address has been scripted.
        size_t before = http->requests().size();
        TwoStepsModelDownloader downloader("crystal-arena", home, c.mode);
        Download(downloader);
        ASSERT_EQ(http->requests().size(), before + 1);
        const auto& ask = http->requests().back();
        EXPECT_EQ(ask.url, c.url);
        // The body is compared as a whole, so the order of the fields counts, with the language
        // last.
        std::string expected =
            "playerId=5e1f0c&platform=android&gamename=crystal-arena&package_id=com.example.crystalarena";
        if (c.sentLanguage) {
            expected += "&language=" + *c.sentLanguage;
        }
        EXPECT_EQ(ask.body, expected);
    }
}

TEST_F(ModelDownloadersTest, TheSecondStepFollowsOnlyUsableAddressesAndDocuments) {
    const std::string ask = "http://game.test/game/getSettingsURL";
    struct Case {
        const char* name;
        Engine::HttpResponse addressReply;
        // Left empty in the cases that must stop after the first request.
        std::optional<Engine::HttpResponse> documentReply;
        std::vector<std::string> requests;
        const char* warning; // nullptr: the receiver gets the document
    };
    // The cases follow the order of the checks: status, empty address and scheme of the first
    // reply, then status, emptiness and content of the second. Only the shape of the address and
    // the parsing are judged, so a list passes although it is no settings object. The last
    // document is cut off before its closing brace; its 23 bytes are counted in the warning, but
    // the text stays out because it holds a key.
    const Case cases[] = {
        {"an object",
         FakeHttpClient::Reply("http://files.test/m.json"),
         FakeHttpClient::Reply(R"({"a":1})"),
         {"POST " + ask, "GET http://files.test/m.json"},
         nullptr},
        {"a list reaches the receiver",
         FakeHttpClient::Reply("http://files.test/m.json"),
         FakeHttpClient::Reply("[1]"),
         {"POST " + ask, "GET http://files.test/m.json"},
         nullptr},
        {"the address is used untrimmed",
         FakeHttpClient::Reply("http://files.test/m.json\n"),
         FakeHttpClient::Reply(R"({"a":1})"),
         {"POST " + ask, "GET http://files.test/m.json\n"},
         nullptr},
        {"error status",
         FakeHttpClient::Reply("", 500),
         std::nullopt,
         {"POST " + ask},
         "Server sent WWW error: HTTP/1.1 500"},
        {"empty address",
         FakeHttpClient::Reply(""),
         std::nullopt,
         {"POST " + ask},
         "Server sent invalid (empty) modelURL!"},
        {"not http",
         FakeHttpClient::Reply("file:///etc/passwd"),
         std::nullopt,
         {"POST " + ask},
         "Server sent a modelURL that is not an http or https address: file:///etc/passwd"},
        {"document error",
         FakeHttpClient::Reply("https://files.test/m.json"),
         FakeHttpClient::Reply("", 404),
         {"POST " + ask, "GET https://files.test/m.json"},
         "Server sent error: HTTP/1.1 404"},
        {"empty document",
         FakeHttpClient::Reply("https://files.test/m.json"),
         FakeHttpClient::Reply(""),
         {"POST " + ask, "GET https://files.test/m.json"},
         "Server sent invalid (empty) model! Bytes: 0 sets URL: https://files.test/m.json"},
        {"null document",
         FakeHttpClient::Reply("https://files.test/m.json"),
         FakeHttpClient::Reply("null"),
         {"POST " + ask, "GET https://files.test/m.json"},
         "Couldn't deserialize model! It's null"},
        {"malformed document hiding a key",
         FakeHttpClient::Reply("https://files.test/m.json"),
         FakeHttpClient::Reply(R"({"api.key": "k-private")"),
         {"POST " + ask, "GET https://files.test/m.json"},
         "Couldn't deserialize model! It's (23 bytes, not shown)"},
    };
    for (const Case& c : cases) {
        // A new client per case starts with no recorded requests, which the full comparison of
        // Urls() needs. http has to be pointed at it as well, or the replies and checks would go
        // to the previous client.
        auto client = std::make_unique<FakeHttpClient>();
        http = client.get();
        test.runtime().SetHttpClient(std::move(client));
        http->SetReply(ask, c.addressReply);
        if (c.documentReply) {
            // The reply is filed under the exact body of the first one, trailing newline included,
            // so the untrimmed case works only if the downloader requests that same text.
            std::string address = c.addressReply.body;
            http->SetReply(address, *c.documentReply);
        }
        Testing::LogCapture log;
        TwoStepsModelDownloader downloader("crystal-arena", home, TwoStepsModelDownloader::Mode::SETTINGS);
        std::vector<Json> received = Download(downloader);
        EXPECT_EQ(Urls(), c.requests) << c.name;
        if (c.warning) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.name;
            // Covers the null document too: a two-step download that fails hands over nothing, not
            // an absent value.
            EXPECT_TRUE(received.empty()) << c.name;
        } else {
            // One delivery exactly, equal to the parsed document.
            EXPECT_EQ(received, std::vector<Json>{Common::Utils::ParseJson(c.documentReply->body)}) << c.name;
            EXPECT_TRUE(log.Texts(LogLevel::Warning).empty()) << c.name;
        }
    }
}

// A server cannot forge log lines or drive the terminal with what it sends.
TEST_F(ModelDownloadersTest, HostileRepliesAreLoggedAsOneEscapedLine) {
    const std::string ask = "http://game.test/game/getSettingsURL";
    const std::string address = "http://files.test/m.json\n[error] forged\x1b[2J";
    http->SetReply(ask, FakeHttpClient::Reply(address));
    // Filed under the raw address, control bytes included: escaping applies to what is logged, not
    // to what is requested.
    http->SetReply(address, FakeHttpClient::Reply("{\n[error] forged too\x1b]0;title\x07"));
    Testing::LogCapture log;
    ::testing::internal::CaptureStderr();
    TwoStepsModelDownloader downloader("crystal-arena", home, TwoStepsModelDownloader::Mode::SETTINGS);
    Download(downloader);
    const std::string terminal = ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(log.Contains(LogLevel::Info, "Trying to download model for game: crystal-arena ... "
                                             "http://files.test/m.json\\n[error] forged\\x1b[2J"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Couldn't deserialize model! It's {\\n[error] forged too\\x1b]0;title\\x07"));
    // Goes through all captured lines, not just the two expected above, since a raw newline or
    // escape byte in any other line would do the same harm.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find_first_of("\n\x1b\x07"), std::string::npos) << line.text;
    }
    // Ordinary line ends are normal in this output, so the search is for a newline directly before
    // the forged text. In its escaped form that text may appear.
    EXPECT_EQ(terminal.find("\n[error] forged"), std::string::npos) << terminal;
    EXPECT_EQ(terminal.find('\x1b'), std::string::npos) << terminal;
}

TEST_F(ModelDownloadersTest, OneStepAndContentDownloadsPostTheCommonFormToTheirPaths) {
    OneStepModelDownloader settings("crystal-arena", home, OneStepModelDownloader::Mode::SETTINGS);
    EXPECT_EQ(settings.GetSettingsURL(),
              "http://game.test/game/getSettings/platform/android/gamename/crystal-arena/playerId/5e1f0c");
    // The address comes from the downloader itself, so the scripted reply matches whatever was
    // checked just above.
    http->SetReply(settings.GetSettingsURL(), FakeHttpClient::Reply(R"({"a":"b"})"));
    EXPECT_EQ(Download(settings), std::vector<Json>{Common::Utils::ParseJson(R"({"a":"b"})")});

    OneStepModelDownloader translations("crystal-arena", home, OneStepModelDownloader::Mode::TRANSLATIONS);
    // No reply is scripted for this one, as just the requested address matters: it carries a
    // language where the settings address carries the player id.
    Download(translations);
    EXPECT_EQ(
        http->requests().back().url,
        "http://game.test/game/getTranslations/platform/android/language/English/gamename/crystal-arena");

    // The content download hands an empty reply on as an absent value, and escapes its query.
    ModelDownloader content("crystal&arena", home);
    // Unescaped, the & would end modelId early and begin another query parameter.
    http->SetReply("http://game.test/game/content?modelId=crystal%26arena", FakeHttpClient::Reply(""));
    // The receiver is called once with an empty Json, unlike in the two-step download, where an
    // empty document means no call.
    EXPECT_EQ(Download(content), std::vector<Json>{Json()});
    EXPECT_EQ(http->requests().back().method, "POST");
    // The form still says crystal-arena although the downloader was given another name: this field
    // follows the connection manager's gameName, not the constructor argument.
    EXPECT_EQ(http->requests().back().body,
              "playerId=5e1f0c&platform=android&gamename=crystal-arena&package_id=com.example.crystalarena");
}

// The player id is the text of the device-id file in the data folder, which anyone can edit.
TEST(OneStepModelDownloaderTest, ThePlayerIdStaysOnePathSegment) {
    Engine::RuntimeConfig config;
    config.persistentPreferences = false;
    config.device.deviceUniqueIdentifier = "../../admin?debug=1#x y";
    // No managers are built here, so the address has to be formed without them.
    Testing::TestRuntime test(config);
    OneStepModelDownloader settings("crystal-arena", home, OneStepModelDownloader::Mode::SETTINGS);
    // Slash, question mark, equals sign, hash and space become %2F, %3F, %3D, %23 and %20, so the
    // id can't add path segments, a query or a fragment. The dots stay, harmless once no slash is
    // next to them.
    EXPECT_EQ(settings.GetSettingsURL(), "http://game.test/game/getSettings/platform/android/gamename/"
                                         "crystal-arena/playerId/..%2F..%2Fadmin%3Fdebug%3D1%23x%20y");
}

TEST_F(ModelDownloadersTest, ContentModelsUpdateOnlyKeysTheStoreHolds) {
    auto description = ModelTesting::SampleDescription();
    SafeModel model("crystal-arena", home, description, SafeModel::Mode::GET_CONTENT);
    // One key the description declares and one it doesn't. The store begins with the declared
    // defaults, where slots is 3.
    http->SetReply("http://game.test/game/content?modelId=crystal-arena",
                   FakeHttpClient::Reply(R"({"slots": 9, "unknown": "x"})"));
    int callbacks = 0;
    model.StartDownloadFromServer(*host, [&] { ++callbacks; });
    test.Frames(3);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(model.settings().GetInt("slots"), 9);
    // The two-step mode differs: there an undeclared key from the document is added to the store.
    EXPECT_FALSE(model.settings().HasKey("unknown"));
}

} // namespace
