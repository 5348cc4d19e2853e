/*
 * Follows a safe model from its saved preferences through a two-step download to the merged and
 * saved result, and then over a restart of the runtime. The model reads the saved copy when it is
 * constructed, so an earlier run has to be saved before Model() is called, and Serve has to come
 * before the download starts. Replies travel over a real loopback connection, so the tests pump
 * frames until a condition holds rather than for a fixed count. Preferences belong to the runtime,
 * not to one model.
 */
#include "core/model/SafeModel.h"

#include "core/model/PreferencesToSettings.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/core/model/ModelTestSupport.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Common::Model::PreferencesToSettings;
using Common::Model::SafeModel;
using Common::Model::Settings;
using Engine::LogLevel;
using Engine::PlayerPrefs;
using Testing::FakeGameServer;

// Saved copy, persistence and the two-step download of one safe model against the fake game
// server on loopback.
class SafeModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelTesting::BuildManagers();
        host = ModelTesting::CreateHost();
    }

    // The server answers the settings address with the model document `json`.
    void Serve(const std::string& json) {
        // The body of the first reply is the address of the second, on the same server, which is
        // how the download finds the document.
        server.SetReply("/game/getSettingsURL", {200, server.Url("files/settings.json")});
        server.SetReply("/files/settings.json", {200, json, "application/json"});
    }
    // The saved copy of an earlier run: slots 1, name "saved".
    void SaveEarlierRun() {
        // speed and enabled are left out, and the merge test relies on that gap.
        Settings saved;
        saved.SetInt("slots", 1);
        saved.SetString("name", "saved");
        PreferencesToSettings::Save(*description, saved);
    }
    std::unique_ptr<SafeModel> Model() {
        return std::make_unique<SafeModel>("crystal-arena", server.BaseUrl(), description,
                                           SafeModel::Mode::TWO_STEPS_SETTINGS);
    }
    // Pumps frames (with the 1-ms wall-clock pause that a loopback reply needs) until `done`.
    void PumpUntil(const std::function<bool()>& done) { ASSERT_TRUE(Testing::PumpUntil(test, done)); }

    // Has to stay above the runtime: members are initialised in order of declaration, and the
    // runtime's configuration takes the server's address. The server is also destroyed after the
    // runtime that talks to it.
    FakeGameServer server;
    Testing::TestRuntime test{ModelTesting::Config(server.BaseUrl())};
    std::shared_ptr<Common::Model::ModelDescription> description = ModelTesting::SampleDescription();
    ModelTesting::Host* host = nullptr;
    int callbacks = 0;
};

TEST_F(SafeModelTest, TwoStepDownloadIsMergedOverTheSavedCopyAndSaved) {
    SaveEarlierRun();
    auto model = Model();
    EXPECT_EQ(model->settings().GetInt("slots"), 1);
    // Once a saved copy exists it replaces the defaults as a whole, so speed reads 0 and not its
    // declared 1.
    EXPECT_EQ(model->settings().GetFloat("speed"), 0.0f) << "a declared key missing from the saved copy";

    Serve(R"({"slots": 5, "extra": "x", "ads.api.key": "k-private",
              "waterfall.serialized.config": "{\"network\":\"hidden-net\"}"})");
    Testing::LogCapture log;
    model->StartDownloadFromServer(*host, [this] { ++callbacks; });
    // If pumping gives up, the assertion inside PumpUntil ends only that helper, and the checks
    // below still run.
    PumpUntil([&] { return callbacks > 0; });

    auto asks = server.RequestsTo("/game/getSettingsURL");
    // Stops the test here on a wrong count, since the next lines index the first request.
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].method, "POST");
    EXPECT_EQ(asks[0].form, ModelTesting::commonForm);
    auto documents = server.RequestsTo("/files/settings.json");
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents[0].method, "GET");

    // Three sources meet in the store: slots comes from the download (5 over the saved 1), name
    // survives from the saved copy because the document lacks it, and extra is added although it
    // was not declared.
    const Settings& live = model->settings();
    EXPECT_EQ(live.GetInt("slots"), 5);
    EXPECT_EQ(live.GetString("name"), "saved");
    EXPECT_EQ(live.GetString("extra"), "x");
    // Preference keys are built from the kind and the setting's name, so slots as an int is saved
    // under int.prefix.slots.
    EXPECT_EQ(PlayerPrefs::GetInt("int.prefix.slots"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("string.prefix.name"), "saved");
    EXPECT_EQ(PlayerPrefs::GetString("string.prefix.extra"), "x");
    EXPECT_EQ(PlayerPrefs::GetInt("has.saved.model.for.8"), 1);

    EXPECT_TRUE(log.Contains(LogLevel::Info, "Asking server for model for game: crystal-arena ..."));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Successfully downloaded and deserialized model!"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "with ID: 8  values: \n "));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "slots : 5 (int)"));
    // The model's values are written to the log, as the slots line shows, so the key and the text
    // nested inside the serialized config must be left out of each line.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find("k-private"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("hidden-net"), std::string::npos) << line.text;
    }
}

TEST_F(SafeModelTest, ABadTypedValueLeavesTheStoreTheSavedEntriesAndTheOwnerUntouched) {
    // One bad value for each of int, float and bool. A valid name comes first in each document, so
    // a merge that went key by key would show up as "changed".
    const char* downloads[] = {R"({"name": "changed", "slots": "many"})",
                               R"({"name": "changed", "speed": "fast"})",
                               R"({"name": "changed", "enabled": "yes"})"};
    for (const char* json : downloads) {
        // Repeated for each document so that each case starts from the same saved entries.
        SaveEarlierRun();
        auto model = Model();
        Serve(json);
        Testing::LogCapture log;
        model->StartDownloadFromServer(*host, [this] { ++callbacks; });
        // The callback can't be waited for, because it must not come. The error line marks the end
        // of the conversion, and the extra frames below give a late callback the chance to show
        // itself.
        PumpUntil([&] { return log.Contains(LogLevel::Error, "Couldn't convert "); });
        test.Frames(3);

        EXPECT_EQ(model->settings().GetString("name"), "saved") << json;
        EXPECT_EQ(model->settings().GetInt("slots"), 1) << json;
        EXPECT_EQ(PlayerPrefs::GetString("string.prefix.name"), "saved") << json;
        EXPECT_FALSE(log.Contains(LogLevel::Info, "Downloaded model")) << json;
        // The counter is not reset between documents, so zero here covers the earlier ones too.
        EXPECT_EQ(callbacks, 0) << json;
    }
}

TEST_F(SafeModelTest, TheOwnerIsCalledOnceAcrossTwoDownloads) {
    auto model = Model();
    Serve(R"({"slots": 7})");
    Testing::LogCapture log;
    // Counts finished downloads by their log line. The callback counter is no use for this, as it
    // is expected to stay at 1 after the second download.
    auto received = [&] {
        size_t count = 0;
        for (const std::string& text : log.Texts(LogLevel::Info)) {
            count += text.starts_with("Downloaded model") ? 1 : 0;
        }
        return count;
    };
    model->StartDownloadFromServer(*host, [this] { ++callbacks; });
    // Begun before any frame has been pumped, so both downloads are under way together.
    model->StartDownloadFromServer(*host, [this] { ++callbacks; });
    PumpUntil([&] { return received() == 2; });
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(model->settings().GetInt("slots"), 7);
}

TEST(SafeModelPersistenceTest, SavedModelsSurviveARestart) {
    Testing::TempFolder folder;
    Testing::TestRuntime::Options options{.persistentPreferences = true, .dataFolder = folder.path()};
    auto description = ModelTesting::SampleDescription();
    {
        // The enclosing block destroys this runtime before the next one opens the same folder,
        // which is what makes it a restart.
        Testing::TestRuntime test(options);
        SafeModel model("crystal-arena", "http://game.test/", description);
        EXPECT_FALSE(PreferencesToSettings::HasSavedModelDataFor(*description));
        model.settings().SetInt("slots", 40);
        EXPECT_EQ(description->GetDefaultSettings().GetInt("slots"), 3)
            << "the live store is a copy of the defaults";

        // Holds neither slots nor name. That slots still comes back as 40 below shows that saving
        // merges these entries over the live store and writes the result.
        Settings built;
        built.SetBool("enabled", true);
        built.SetFloat("speed", 2.5f);
        model.SaveSettings(built);
        auto texts = std::make_shared<Common::Model::ModelDescription>("translations");
        // Uses a name that the first description also declares, with the same kind, so both models
        // save to string.prefix.name and the later save wins.
        texts->AddDescription("name", "Shared");
        SafeModel translations("crystal-arena", "http://game.test/", texts);
        // Even with nothing to merge, the save writes the declared defaults and the mark that a
        // saved copy exists.
        translations.SaveSettings(Settings());
    }
    Testing::TestRuntime test(options);
    EXPECT_EQ(PlayerPrefs::GetInt("has.saved.model.for.8"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("has.saved.model.for.translations"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("bool.prefix.enabled"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("string.prefix.name"), "Shared") << "all models share one key space";

    // The saved mark for identifier 8 is already set, so the new model loads the saved copy and
    // the default of 12 isn't used.
    description->AddDescription("late", 12);
    SafeModel model("crystal-arena", "http://game.test/", description);
    EXPECT_EQ(model.settings().GetInt("slots"), 40);
    EXPECT_TRUE(model.settings().GetBool("enabled"));
    EXPECT_EQ(model.settings().GetFloat("speed"), 2.5f);
    EXPECT_EQ(model.settings().GetInt("late"), 0) << "declared after the copy was saved: the empty value";

    // Booleans are saved as ints, with true written as 1, but on reading 7 counts as true as well.
    PlayerPrefs::SetInt("bool.prefix.enabled", 7);
    EXPECT_TRUE(PreferencesToSettings::GetBool("enabled"));
}

} // namespace
