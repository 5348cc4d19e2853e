#include "app/AppOptions.h"

#include <cstdlib>
#include <gtest/gtest.h>

using App::AppOptions;

namespace {

TEST(AppOptionsTest, ReadsEveryOption) {
    AppOptions options;
    auto error =
        AppOptions::Parse({"--headless", "--fast", "--frame-ms", "10", "--frames", "30", "--seconds", "2.5",
                           "--data-dir", "/tmp/x", "--server-url", "http://127.0.0.1:1/", "--seed", "42"},
                          options);
    ASSERT_FALSE(error) << *error;
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.fast);
    EXPECT_DOUBLE_EQ(options.frameSeconds, 0.01);
    EXPECT_EQ(options.frames, 30);
    EXPECT_DOUBLE_EQ(*options.seconds, 2.5);
    EXPECT_EQ(options.dataDir, "/tmp/x");
    EXPECT_EQ(options.serverUrl, "http://127.0.0.1:1/");
    EXPECT_EQ(options.seed, 42u);
}

TEST(AppOptionsTest, RefusesBadCommandLines) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},        {"--frames", "x"},   {"--frames", "-1"},
        {"--seconds", "2s"}, {"--frame-ms", "0"}, {"--what"},
    };
    for (const auto& args : bad) {
        AppOptions options;
        EXPECT_TRUE(AppOptions::Parse(args, options)) << args[0];
    }
}

TEST(AppOptionsTest, ServerAddressFallsBackToTheEnvironment) {
    setenv("GAME_SERVER_URL", "http://env.example/", 1);
    AppOptions fromEnv, fromFlag;
    AppOptions::Parse({}, fromEnv);
    AppOptions::Parse({"--server-url", "http://flag.example/"}, fromFlag);
    unsetenv("GAME_SERVER_URL");
    EXPECT_EQ(fromEnv.serverUrl, "http://env.example/");
    EXPECT_EQ(fromFlag.serverUrl, "http://flag.example/");
}

} // namespace
