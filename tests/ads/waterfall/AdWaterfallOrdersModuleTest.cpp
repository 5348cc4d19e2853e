/*
 * Checks that a settings download delivers the waterfall configuration to its reader while keeping
 * its text out of the log. A fake HTTP client answers the two steps of the download, first with
 * the model's address and then with the model itself. The module describes its keys before the
 * model is built and is handed the settings before the download starts.
 */
#include "ads/waterfall/AdWaterfallOrdersModule.h"

#include "core/model/SafeModel.h"
#include "tests/services/support/ServicesRuntime.h"

#include <gtest/gtest.h>

using Common::Managers::AdWaterfallOrdersModule;
using Common::Model::ModelDescription;
using Common::Model::SafeModel;

namespace {

// Runs a settings download of a model that holds the waterfall configuration.
class Host : public Engine::Component {};

TEST(AdWaterfallOrdersModuleTest, TheDownloadedConfigurationNeverReachesTheLog) {
    Testing::TempFolder data;
    ServicesTesting::ServicesRuntime runtime(data.path());
    // The backslashes are literal in this raw string, so the quotes stay escaped when the text is
    // embedded as a string value in the outer JSON.
    const std::string secret = R"({\"waterfall.uses.new\": true, \"marker\": \"Zq81xWaterfallSecret\"})";
    runtime.http->SetReply(ServicesTesting::serverUrl + "game/getSettingsURL",
                           Testing::FakeHttpClient::Reply("http://settings.test/model.json"));
    runtime.http->SetReply("http://settings.test/model.json",
                           Testing::FakeHttpClient::Reply(R"({"waterfall.serialized.config": ")" + secret +
                                                          R"(", "other.value": "plain"})"));

    auto description = std::make_shared<ModelDescription>(8);
    AdWaterfallOrdersModule module;
    module.FillModelDescription(*description);
    Testing::LogCapture log;
    SafeModel model("crystals", ServicesTesting::serverUrl, description, SafeModel::Mode::TWO_STEPS_SETTINGS);
    module.AssignSettings(model.settings());
    bool downloaded = false;
    Host* host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    model.StartDownloadFromServer(*host, [&] {
        downloaded = true;
        module.OnModelDownloaded();
    });
    runtime.test.Frames(5);

    ASSERT_TRUE(downloaded);
    EXPECT_NE(model.settings()
                  .GetString(AdWaterfallOrdersModule::SERIALIZED_CONFIG_KEY)
                  .find("Zq81xWaterfallSecret"),
              std::string::npos);
    // An ordinary value must appear in the log, otherwise the search below could pass merely
    // because nothing was captured.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "other.value : plain"));
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find("Zq81xWaterfallSecret"), std::string::npos) << line.text;
    }
}

} // namespace
