/*
 * Checks the icon tool in three ways: with the real converter, judging the pixels of the picture
 * it makes; with a stub script that records its arguments and fails; and with no converter at all.
 * Each test works in its own temporary folder, and the last two capture the log to see what the
 * tool reports.
 */
#include "tools/notificationicons/AndroidPrepareNotificationIcons.h"

#include "engine/log/Log.h"
#include "engine/resources/Asset.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"
#include "tools/notificationicons/ConverterRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

// The notification icon tool: the picture scaled and padded by ImageMagick's convert, run with an
// argument list that no shell reads.
namespace AndroidPrepareNotificationIconsTests {

using Common::Managers::LocalNotifications::AndroidPrepareNotificationIcons;
using Common::Managers::LocalNotifications::ConverterRun;

std::vector<uint8_t> Bytes(const std::filesystem::path& file) {
    const std::string text = Testing::ReadFile(file);
    return std::vector<uint8_t>(text.begin(), text.end());
}

TEST(AndroidPrepareNotificationIconsTest, ThePictureIsScaledToFitAndPaddedOnTransparencyToTheExactSize) {
    Testing::TestRuntime test;
    Testing::TempFolder folder;
    const std::filesystem::path input = folder.path() / "icon source.png";
    // The source is wider than it is high, so fitting it into a square must leave rows to pad. The
    // space in its name also has to survive the real converter's argument list.
    ConverterRun made = ConverterRun::Run("/usr/bin/convert", {"-size", "30x20", "xc:red", input.string()}, 20000);
    ASSERT_TRUE(made.exited && made.exitCode == 0) << made.failure << made.errorOutput;

    const std::filesystem::path output = folder.path() / "drawable-xhdpi" / "icon.png";
    // The converter does not create missing folders, so the one for the output has to exist first.
    std::filesystem::create_directories(output.parent_path());
    AndroidPrepareNotificationIcons tool;
    tool.ScaleImage(input.string(), 64, 64, output.string());
    auto picture = Engine::Texture2D::Decode("icon", Bytes(output));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 64);
    EXPECT_EQ(picture->height(), 64);
    // 30 x 20 fits as 64 x 43: the other 21 rows are clear.
    int clear = 0;
    int red = 0;
    const std::vector<uint8_t>& pixels = picture->pixels();
    // Four bytes a pixel, with the alpha in the last. Only fully clear and fully opaque red pixels
    // are counted, so blended ones fall in neither group.
    for (size_t at = 0; at < pixels.size(); at += 4) {
        clear += pixels[at + 3] == 0;
        red += pixels[at] == 255 && pixels[at + 1] == 0 && pixels[at + 3] == 255;
    }
    // 20 * 64 / 30 is 42.67, so a row at the picture's edge may be blended; the tolerance of 64 is
    // one such row. The expected counts are 1344 clear and 2752 red.
    EXPECT_NEAR(clear, 64 * 21, 64);
    EXPECT_NEAR(red, 64 * 43, 64);
}

TEST(AndroidPrepareNotificationIconsTest, TheConverterGetsEachArgumentAsItIsAndAFailureIsAWarningWithItsOutput) {
    Testing::TestRuntime test;
    Testing::TempFolder folder;
    const std::filesystem::path arguments = folder.path() / "arguments.txt";
    const std::filesystem::path converter = folder.path() / "convert";
    // The stub writes each argument on a line of its own, prints one word to each output stream
    // and exits with 3, so a single run shows the arguments, both outputs and the exit code.
    std::ofstream(converter) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << arguments.string()
                             << "'\nprintf converted\nprintf refused >&2\nexit 3\n";
    // A file made by a stream is not executable, and the stub could not be started without this.
    std::filesystem::permissions(converter, std::filesystem::perms::owner_all);
    // Space, quotes and a command substitution in one name: a shell would split or expand it, so
    // it can arrive unchanged only as a single argument.
    const std::string input = (folder.path() / "in put \"$(touch x)\".png").string();
    std::ofstream(input) << "picture";

    Testing::LogCapture log;
    AndroidPrepareNotificationIcons tool;
    tool.converterPath = converter.string();
    tool.ScaleImage(input, 32, 32, "out; rm -rf x.png", false, {"-strip"});
    // The extra arguments go between the scaling and the padding, and the output path comes last.
    EXPECT_EQ(Testing::ReadFile(arguments), input + "\n-filter\nLanczos\n-geometry\n32x32\n-strip\n-background\n"
                                                     "#00000000\n-extent\n32x32\nout; rm -rf x.png\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "x"));
    // The quotes in the logged line are for its reader; the list the stub received has none added.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Calling ImageMagick with arguments: \"" + input +
                                                         "\" -filter Lanczos -geometry 32x32 -strip -background "
                                                         "\"#00000000\" -extent 32x32 \"out; rm -rf x.png\""));
    // ScaleImage returned normally here: a converter that runs and fails is reported by exactly
    // one warning, not by an exception.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning),
              std::vector<std::string>{
                  "ImageMagick convert failed, exit code 3, output: converted, error output: refused"});
}

TEST(AndroidPrepareNotificationIconsTest, AMissingInputOrConverterIsAnErrorUnlessTheInputIsOptional) {
    Testing::TestRuntime test;
    Testing::TempFolder folder;
    AndroidPrepareNotificationIcons tool;
    tool.converterPath = (folder.path() / "no-converter").string();
    const std::string missing = (folder.path() / "missing.png").string();
    Testing::LogCapture log;
    // The converter is missing too, yet nothing is thrown or logged: an optional input that is
    // absent ends the call quietly.
    EXPECT_NO_THROW(tool.ScaleImage(missing, 32, 32, "out.png", true));
    EXPECT_TRUE(log.lines().empty());
    try {
        tool.ScaleImage(missing, 32, 32, "out.png");
        // Reached only when nothing was thrown. The try block is there because the message is
        // compared, not just the type.
        ADD_FAILURE() << "a missing input must fail";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot find input file for scaling: " + missing + ", current dir now is " +
                                                 std::filesystem::current_path().string());
    }
    // With the input present, the only thing left to fail is the converter, which cannot be
    // started; unlike a failing exit code, that throws.
    std::ofstream(folder.path() / "present.png") << "picture";
    EXPECT_THROW(tool.ScaleImage((folder.path() / "present.png").string(), 32, 32, "out.png"), std::runtime_error);
}

} // namespace AndroidPrepareNotificationIconsTests
