/*
 * Runs a model manager against a fake game server, or with none reachable, and checks what its
 * settings hold at each stage. The modules declare defaults, over which come the saved copy, the
 * built-in file and finally the download. The modules are told when the download ends; if the
 * policy was accepted in an earlier run, they are also told after a wait without one, and
 * otherwise a deadline leads to an error with a retry. Tests step through time by running frames,
 * but real loopback requests have to be pumped until they finish.
 */
#include "core/model/AbstractModelManager.h"

#include "core/model/PreferencesToSettings.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/core/model/ModelTestSupport.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/TestRuntime.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <typeindex>
#include <vector>

namespace {

using Common::Managers::AbstractModelManager;
using Common::Model::ModelDescription;
using Common::Model::ModelModule;
using Engine::LogLevel;
using Engine::PlayerPrefs;

// Declares three keys and records what the manager tells it.
class RecordingModule : public ModelModule {
public:
    // The defaults hold where no later layer has a value for the key. One key for each of three
    // value types lets the tests check the layers and the dump by type.
    void FillModelDescription(ModelDescription& descriptions) override {
        descriptions.AddDescription("test.level", 1);
        descriptions.AddDescription("test.title", "default");
        descriptions.AddDescription("test.rate", 0.5f);
    }
    void AssignSettings(Common::Model::Settings& settings) override {
        ModelModule::AssignSettings(settings);
        // Copied now because the live value changes with the download. It therefore shows which
        // layers were applied before the module received the store.
        levelWhenAssigned = settings.GetInt("test.level");
    }
    void OnModelDownloaded() override { ++notices; }

    // None of the tests uses -1 as a level, so it would reveal a module that was never given its
    // settings.
    int levelWhenAssigned = -1;
    int notices = 0;
};

// Modules that the default ones stand for: every model manager of the game appends them.
class DefaultModule : public ModelModule {
public:
    void FillModelDescription(ModelDescription& descriptions) override {
        descriptions.AddDescription("default.count", 2);
    }
    void OnModelDownloaded() override {}
};
class MissingModule : public ModelModule {
public:
    void FillModelDescription(ModelDescription&) override {}
    void OnModelDownloaded() override {}
};

class TestModelManager : public AbstractModelManager {
public:
    // Points into a module that the manager owns. It is set while the modules are constructed and
    // must not be used before the start.
    RecordingModule* recording = nullptr;
    DefaultModule* defaults = nullptr;
    // Becomes the identifier "8" and part of the key has.saved.model.for.8, so a test that
    // prepares a saved copy must use the same number.
    int32_t modelVersion() const override { return 8; }

protected:
    std::vector<std::unique_ptr<ModelModule>> ConstructModelModules() override {
        auto module = std::make_unique<RecordingModule>();
        // Taken before the move leaves the unique_ptr empty; the module itself stays at its
        // address.
        recording = module.get();
        std::vector<std::unique_ptr<ModelModule>> modules;
        modules.push_back(std::move(module));
        return modules;
    }
    void AppendDefaultModules() override {
        defaults = AppendModule<DefaultModule>();
        // Adds nothing, because ConstructModelModules has already supplied this type.
        // MissingModule is new and so becomes the third module, not the fourth.
        AppendModuleIfMissing<RecordingModule>();
        AppendModuleIfMissing<MissingModule>();
    }
};

// The manager's start, its layering of values and its two timing rules. Built-in resources come
// from a data folder of the test's own.
class AbstractModelManagerTest : public ::testing::Test {
protected:
    // Static because it runs in the initialiser of a member, while the fixture is still being
    // built.
    static Engine::RuntimeConfig Config(const std::string& serverUrl, const std::filesystem::path& data) {
        Engine::RuntimeConfig config = ModelTesting::Config(serverUrl);
        config.dataDir = data;
        return config;
    }
    void WriteBuiltInSettings(const std::string& json) {
        std::filesystem::create_directories(data.path() / "Game");
        std::ofstream(data.path() / "Game" / "settings.json") << json;
    }
    // A scripted client that answers every request with 404: no server reachable.
    void Offline() { test.runtime().SetHttpClient(std::make_unique<Testing::FakeHttpClient>()); }
    // The first reply names the address of the settings and the second holds them, so one download
    // needs two requests in a row.
    void Serve(const std::string& json) {
        server.SetReply("/game/getSettingsURL", {200, server.Url("files/settings.json")});
        server.SetReply("/files/settings.json", {200, json, "application/json"});
    }
    // Replies, saved preferences and the built-in file have to be in place before this call, since
    // the start reads or requests them.
    void Start() {
        ModelTesting::BuildManagers([this](Engine::GameObject* container) {
            manager = Engine::GameObject::Create("ModelManager", container)->AddComponent<TestModelManager>();
        });
    }
    int notices() const { return manager->recording->notices; }

    // The order matters: the runtime's configuration needs the folder and the server's address, so
    // both come first. Destruction goes the other way, so the runtime ends before either of them.
    Testing::TempFolder data;
    Testing::FakeGameServer server;
    Testing::TestRuntime test{Config(server.BaseUrl(), data.path())};
    TestModelManager* manager = nullptr;
};

TEST_F(AbstractModelManagerTest, StartDeclaresEveryModuleAfterTheGamesOwnAndSharesOneStoreAndContext) {
    Offline();
    Start();
    std::vector<std::type_index> types;
    for (const auto& module : manager->modules()) {
        // typeid needs the object and not the pointer to give the concrete type behind
        // ModelModule.
        const auto& held = *module;
        types.emplace_back(typeid(held));
        EXPECT_EQ(module->settings(), &manager->safeModel()->settings());
        EXPECT_EQ(module->context(), manager->modulesContext());
    }
    EXPECT_EQ(types, (std::vector<std::type_index>{typeid(RecordingModule), typeid(DefaultModule),
                                                   typeid(MissingModule)}));
    EXPECT_EQ(manager->defaults, manager->modules()[1].get());
    EXPECT_EQ(manager->safeModel()->settings().GetInt("default.count"), 2);
    EXPECT_FALSE(manager->modulesContext()->isAdsFree);
    EXPECT_EQ(manager->modelDescription()->GetIdentifier(), "8");
    EXPECT_EQ(manager->recording->levelWhenAssigned, 1) << "the declared default on a first start";
    EXPECT_FALSE(manager->ModelCheck());
}

TEST_F(AbstractModelManagerTest, ValuesAreLayeredSavedCopyThenBuiltInSettingsThenDownload) {
    // The level is 2 here, 1 in the built-in file and 3 in the download. The title is in this copy
    // alone and the rate in the built-in file alone, so each shows that a layer leaves keys it
    // does not mention untouched.
    Common::Model::Settings earlierRun;
    earlierRun.SetInt("test.level", 2);
    earlierRun.SetString("test.title", "saved");
    ModelDescription version(8);
    Common::Model::PreferencesToSettings::Save(version, earlierRun);
    WriteBuiltInSettings(
        R"({"strings": {}, "ints": {"test.level": 1}, "floats": {"test.rate": 0.75}, "bools": {}})");
    Serve(R"({"test.level": 3})");

    Start();
    // Refers to the live store, so the same variable shows the downloaded value further down.
    const auto& live = manager->safeModel()->settings();
    EXPECT_EQ(manager->recording->levelWhenAssigned, 1) << "the built-in file is applied over the saved copy";
    EXPECT_EQ(live.GetString("test.title"), "saved");
    EXPECT_EQ(live.GetFloat("test.rate"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetInt("int.prefix.test.level"), 1) << "and saved at once";

    // A real loopback request is in flight: PumpUntil waits for it between frames.
    ASSERT_TRUE(Testing::PumpUntil(test, [&] { return notices() > 0; }));
    EXPECT_EQ(live.GetInt("test.level"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("int.prefix.test.level"), 3);
    EXPECT_TRUE(manager->modelDownloaded());
    EXPECT_EQ(notices(), 1);
}

TEST_F(AbstractModelManagerTest, AnUnreadableBuiltInFileKeepsTheSavedCopy) {
    Offline();
    // Text in place of a whole number makes the file unreadable as settings. The start logs this
    // and goes on with the saved 4 instead of falling back to the default 1.
    WriteBuiltInSettings(R"({"ints": {"test.level": "high"}})");
    // Writes a saved copy by hand: a flag for the version, and the value under its key with a
    // prefix for the type.
    PlayerPrefs::SetInt("has.saved.model.for.8", 1);
    PlayerPrefs::SetInt("int.prefix.test.level", 4);
    Testing::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Couldnt deserialize settings.txt"));
    EXPECT_EQ(manager->recording->levelWhenAssigned, 4);
}

TEST_F(AbstractModelManagerTest, OnALaterStartTheModulesAreToldAfter14SecondsWithoutADownload) {
    Offline();
    // With this preference set, the rule of 14 seconds applies. The test that leaves it out gets
    // no assumed download even after 60 seconds.
    PlayerPrefs::SetInt("starting.policy.shown", 1);
    Testing::LogCapture log;
    Start();
    // 13.9 seconds lie just before the limit, and the next 0.2 bring the total to 14.1, just past
    // it.
    test.Run(13.9);
    EXPECT_EQ(notices(), 0);
    EXPECT_FALSE(manager->modelDownloaded());
    test.Run(0.2);
    EXPECT_EQ(notices(), 1);
    EXPECT_TRUE(manager->modelDownloaded());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Assumed Model Download"));
    test.Run(30);
    EXPECT_EQ(notices(), 1);
    // An assumed download counts as a download, so no error is due even though more than 44
    // seconds have passed without a real one.
    EXPECT_FALSE(manager->CheckModelDownloadError(nullptr));
}

TEST_F(AbstractModelManagerTest, ALateDownloadTellsTheModulesAgain) {
    PlayerPrefs::SetInt("starting.policy.shown", 1);
    Serve(R"({"test.level": 6})");
    Testing::LogCapture log;
    Start();
    // The download takes two round trips, so it cannot end in the first frame, which is already
    // past the 14 s.
    test.Frame(14.5);
    EXPECT_EQ(notices(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Assumed Model Download"));
    // A real loopback request is in flight: PumpUntil waits for it between frames.
    ASSERT_TRUE(Testing::PumpUntil(test, [&] { return notices() == 2; }));
    // The assumption did not end the wait for the server: the late values still arrive and bring
    // the second notice.
    EXPECT_EQ(manager->safeModel()->settings().GetInt("test.level"), 6);
}

TEST_F(AbstractModelManagerTest, BeforeThePolicyWasAcceptedTheDeadlinePassesAfter30SecondsUntilRetried) {
    Offline();
    Start();
    int errors = 0;
    std::function<void()> retry;
    // Keeps the action instead of calling it at once, so the test decides when the new wait
    // begins.
    auto onError = [&](std::function<void()> action) {
        ++errors;
        retry = std::move(action);
    };
    test.Run(29.9);
    EXPECT_FALSE(manager->CheckModelDownloadError(onError));
    test.Run(0.2);
    // A null callback just asks: the answer is true, no error is counted, and the next call can
    // still report.
    EXPECT_TRUE(manager->CheckModelDownloadError(nullptr));
    EXPECT_TRUE(manager->CheckModelDownloadError(onError));
    EXPECT_EQ(errors, 1);
    // Starts the 30 seconds over. The answer is false again at once and after another 29.9
    // seconds, and 0.2 later the error is reported a second time.
    retry();
    EXPECT_FALSE(manager->CheckModelDownloadError(onError));
    test.Run(29.9);
    EXPECT_FALSE(manager->CheckModelDownloadError(onError));
    test.Run(0.2);
    EXPECT_TRUE(manager->CheckModelDownloadError(onError));
    EXPECT_EQ(errors, 2);
    EXPECT_FALSE(manager->modelDownloaded());
    EXPECT_EQ(notices(), 0) << "no assumption before the policy was accepted";
}

TEST_F(AbstractModelManagerTest, TheDumpLeavesOutKeysAndTheWaterfallConfiguration) {
    Offline();
    Start();
    auto& live = manager->safeModel()->settings();
    // Both texts appear nowhere else, so searching the dump for them shows whether a value got
    // out, whatever the format of its line.
    live.SetString("waterfall.serialized.config", "{\"network\":\"hidden-net\"}");
    live.SetString("ironsource.api.key", "k-private");
    // No filter is given, so the two entries are held back by the dump itself and not by the
    // caller's choice.
    const std::string dump = manager->ToString(std::nullopt, std::nullopt);
    EXPECT_NE(dump.find("test.title : default (string)"), std::string::npos);
    EXPECT_EQ(dump.find("hidden-net"), std::string::npos);
    EXPECT_EQ(dump.find("k-private"), std::string::npos);
    // The first list names keys to leave out and the second says which to keep. test.title falls
    // to the first, default.count does not match "test.", and level and rate remain.
    EXPECT_EQ(manager->ToString(std::vector<std::string>{"test.title"}, std::vector<std::string>{"test."}),
              "test.level : 1 (int)\ntest.rate : 0.5 (float)");
}

} // namespace
