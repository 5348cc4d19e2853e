/*
 * Drives the translation manager through built-in texts, downloads, saved texts and language
 * changes. Start brings up the runtime, the test then scripts preferences and replies, and
 * StartManager loads the manager, which picks its language and sends its first request at that
 * point. A download takes two steps: askUrl answers with the address of the document, and a second
 * request fetches the document itself. Replies arrive only as frames run, so the tests check the
 * state both before and after Frames.
 */
#include "services/translations/TranslationsManager.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/model/TwoStepsModelDownloader.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Time.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/services/support/ServicesRuntime.h"

#include <gtest/gtest.h>

using namespace Common::Managers;
using Common::Connection::SystemLanguage;
using Common::Connection::TwoStepsModelDownloader;

namespace {

const std::string askUrl = ServicesTesting::serverUrl + "game/getTranslationsURL";
const std::string documentUrl = "http://translations.test/pl.json";

class TranslationsManagerTest : public ::testing::Test {
protected:
    // languageToDownload is static and outlives the fixture, so it is cleared on both sides: a
    // language left by one test would otherwise show up in the next.
    void SetUp() override { TwoStepsModelDownloader::languageToDownload.reset(); }
    void TearDown() override { TwoStepsModelDownloader::languageToDownload.reset(); }

    // A null builtIn leaves the folder without a translation resource. The fake HTTP client is
    // reached through runtime, so replies can be scripted only after this call.
    void Start(const char* builtIn) {
        if (builtIn) {
            ServicesTesting::WriteResource(data.path(), "Game/translations.json", builtIn);
        }
        runtime = std::make_unique<ServicesTesting::ServicesRuntime>(data.path());
    }
    void StartManager() {
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            CoreTesting::AddManager<ConnectionInfoManager>(root)->gameName = "crystals";
            translations = CoreTesting::AddManager<TranslationsManager>(root);
        });
    }

    Testing::TempFolder data;
    std::unique_ptr<ServicesTesting::ServicesRuntime> runtime;
    // Not owned, and null until StartManager has run.
    TranslationsManager* translations = nullptr;
};

TEST_F(TranslationsManagerTest, AKeyWithoutTranslationGivesTheFallback) {
    Start(R"({"strings": {"menu.play": "Graj", "menu.empty": "", "menu.title": "Zażółć gęślą jaźń"},
              "ints": {}, "floats": {}, "bools": {}})");
    StartManager();
    struct Case {
        const char* key;
        const char* text;
        const char* upper;
    };
    // The fallback stands in for an absent or empty key, but a key that exists with an empty text
    // gives that empty text. Upper case applies to the fallback too, and beyond ASCII: "ż" becomes
    // "Ż".
    for (const Case& c :
         {Case{"menu.play", "Graj", "GRAJ"}, Case{"missing.key", "Play", "PLAY"}, Case{"", "Play", "PLAY"},
          Case{"menu.empty", "", ""}, Case{"menu.title", "Zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"}}) {
        translations->AllUpper = false;
        EXPECT_EQ(translations->GetText(c.key, "Play"), c.text) << c.key;
        // The switch works on the running manager: the same key gives "Graj" before it and "GRAJ"
        // after it, with no reload.
        translations->AllUpper = true;
        EXPECT_EQ(translations->GetText(c.key, "Play"), c.upper) << c.key;
    }
}

TEST_F(TranslationsManagerTest, BeforeItsStartTheManagerAnswersTheFallback) {
    Start(nullptr);
    Engine::GameObject* object = Engine::GameObject::Create("Translations");
    // No frame runs between adding the component and asking it, so the lookup must cope with a
    // manager that has loaded nothing.
    EXPECT_EQ(object->AddComponent<TranslationsManager>()->GetText("menu.play", "Play"), "Play");
}

TEST_F(TranslationsManagerTest, TheChosenLanguageIsDownloadedAndItsKeysRemembered) {
    Start(nullptr);
    // The preference holds the number of the enum value; 27 is read back as SystemLanguage::Polish
    // below.
    Engine::PlayerPrefs::SetInt("game.language", 27);
    runtime->http->SetReply(askUrl, Testing::FakeHttpClient::Reply(documentUrl));
    runtime->http->SetReply(
        documentUrl, Testing::FakeHttpClient::Reply(R"({"b.second": "Drugi", "a.first": "Pierwszy"})"));
    StartManager();
    EXPECT_EQ(TwoStepsModelDownloader::languageToDownload, SystemLanguage::Polish);
    // Stops the test here if nothing was sent, since the next line indexes the first request.
    ASSERT_FALSE(runtime->http->requests().empty());
    EXPECT_NE(runtime->http->requests()[0].body.find("language=Polish"), std::string::npos);
    // The request has been sent, but its reply waits for a frame.
    EXPECT_FALSE(translations->translationsDownloaded());

    // Each of the two steps needs a frame of its own to deliver its reply, so one frame would not
    // be enough.
    runtime->test.Frames(5);
    EXPECT_TRUE(translations->translationsDownloaded());
    EXPECT_EQ(translations->GetText("a.first", "First"), "Pierwszy");
    // The keys are saved in sorted order, not in that of the document, and a space follows each
    // one, the last included.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("downloaded.translations.keys"), "a.first b.second ");
}

TEST_F(TranslationsManagerTest, WithoutAChosenLanguageTheDevicesIsAskedFor) {
    Start(nullptr);
    StartManager();
    EXPECT_EQ(TwoStepsModelDownloader::languageToDownload, SystemLanguage::English);
}

TEST_F(TranslationsManagerTest, AFailedDownloadKeepsTheSavedTranslationsOfTheLastRun) {
    Start(nullptr);
    // These three preferences stand for an earlier run: the list of keys with its closing space,
    // one text stored under "string.prefix." plus its key, and the flag that a saved model exists.
    Engine::PlayerPrefs::SetString("downloaded.translations.keys", "menu.play ");
    Engine::PlayerPrefs::SetString("string.prefix.menu.play", "Graj");
    Engine::PlayerPrefs::SetInt("has.saved.model.for.translations", 1);
    StartManager(); // the server answers 404
    runtime->test.Frames(5);
    // Saved texts do not count as a download: the flag stays false while the lookup still finds
    // "Graj".
    EXPECT_FALSE(translations->translationsDownloaded());
    EXPECT_EQ(translations->GetText("menu.play", "Play"), "Graj");
}

TEST_F(TranslationsManagerTest, CyclingSkipsTheUnsupportedLanguagesWrapsAroundAndIsNotStored) {
    Start(nullptr);
    StartManager();
    struct Case {
        SystemLanguage from;
        bool forward;
        SystemLanguage to;
    };
    // The first and last rows cross the wrap between Unknown and Afrikaans, once in each
    // direction; the two in the middle step over unsupported languages.
    for (const Case& c : {Case{SystemLanguage::Unknown, true, SystemLanguage::Afrikaans},
                          Case{SystemLanguage::Basque, false, SystemLanguage::Afrikaans},
                          Case{SystemLanguage::Greek, true, SystemLanguage::Hungarian},
                          Case{SystemLanguage::Afrikaans, false, SystemLanguage::Unknown}}) {
        translations->UpdateCurrentLanguage(c.from);
        c.forward ? translations->DownloadNextLanguage() : translations->DownloadPreviousLanguage();
        const int from = static_cast<int>(c.from);
        EXPECT_EQ(translations->CurrentLanguage(), c.to) << from;
        EXPECT_EQ(TwoStepsModelDownloader::languageToDownload, c.to) << from;
        // UpdateCurrentLanguage stored the starting language; the cycling step changes the current
        // one but leaves the preference alone.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("game.language"), from);
        // The step sets the hide time to two seconds of real time from now.
        EXPECT_FLOAT_EQ(translations->hideNewLanguageDisplayTime(), Engine::Time::realtimeSinceStartup() + 2);
    }
}

// A new download replaces the model, and with it a download still under way (or one that
// failed), which can then never complete: the change of language still ends in a finished
// download, so the labels show the new language.
TEST_F(TranslationsManagerTest, ALanguageChangeAfterAnUnfinishedDownloadFinishes) {
    Start(nullptr);
    runtime->http->SetReply(askUrl, Testing::FakeHttpClient::Reply(documentUrl));
    runtime->http->SetReply(documentUrl, Testing::FakeHttpClient::Reply("", 404)); // the first one fails
    StartManager();
    runtime->test.Frames(5);
    ASSERT_FALSE(translations->translationsDownloaded());

    // Set before the language changes, because the fake client picks its reply when a request is
    // sent, not when it is delivered.
    runtime->http->SetReply(documentUrl, Testing::FakeHttpClient::Reply(R"({"menu.play": "Graj"})"));
    translations->UpdateCurrentLanguage(SystemLanguage::Polish); // this one succeeds
    // No frame has run since the line above, so the Polish download is still waiting when this one
    // takes its place.
    translations->DownloadNextLanguage();                        // and is replaced at once
    EXPECT_FALSE(translations->translationsDownloaded());
    runtime->test.Frames(5);
    EXPECT_TRUE(translations->translationsDownloaded());
    EXPECT_EQ(translations->GetText("menu.play", "Play"), "Graj");
    // Still Polish, although the finished download was for the language after it: cycling is not
    // stored.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("game.language"), static_cast<int>(SystemLanguage::Polish));
}

} // namespace
