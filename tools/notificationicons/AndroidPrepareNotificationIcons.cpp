/*
 * Turns one picture into an icon of a given size by composing arguments for ImageMagick's convert
 * and running it to its end. ScaleImage checks the input and builds the list,
 * ConvertWithImageMagick hands it to ConverterRun and sorts the outcome, and ConverterPath picks
 * the program anew for each run. A converter that cannot start or finish raises an exception, but
 * one that finishes with an error leaves just a warning, so a normal return from ScaleImage does
 * not prove that the output was written.
 */
#include "tools/notificationicons/AndroidPrepareNotificationIcons.h"

#include "engine/log/Log.h"
#include "tools/notificationicons/ConverterRun.h"

#include <filesystem>
#include <stdexcept>

namespace Common::Managers::LocalNotifications {

void AndroidPrepareNotificationIcons::RegenerateAndroidResPushIcons(const std::string& /*mainIconRelativePath*/) {}

void AndroidPrepareNotificationIcons::DisplayScalingProgressBar(float /*progress*/, const std::string& /*path*/) {}

void AndroidPrepareNotificationIcons::ScaleImage(const std::string& input, int width, int height,
                                                 const std::string& output, bool optional,
                                                 const std::vector<std::string>& extraOptions) {
    // With an error code passed in, a lookup that fails counts as a missing file instead of
    // throwing filesystem_error.
    std::error_code unreadable;
    if (!std::filesystem::exists(input, unreadable)) {
        if (optional) {
            return;
        }
        throw std::runtime_error("Cannot find input file for scaling: " + input + ", current dir now is " +
                                 std::filesystem::current_path().string());
    }
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    // convert applies these in order: for 64x64, a 200x100 picture is first scaled to 64x32, then
    // -extent pads it to 64x64. A -gravity among the extra options therefore decides where the
    // padding goes.
    std::vector<std::string> arguments = {input, "-filter", "Lanczos", "-geometry", size};
    arguments.insert(arguments.end(), extraOptions.begin(), extraOptions.end());
    arguments.insert(arguments.end(), {"-background", "#00000000", "-extent", size, output});
    ConvertWithImageMagick(arguments);
}

void AndroidPrepareNotificationIcons::ConvertWithImageMagick(const std::vector<std::string>& arguments) {
    Engine::Log::Info("Calling ImageMagick with arguments: " + ArgumentsText(arguments));
    ConverterRun run = ConverterRun::Run(ConverterPath(), arguments, ConverterTimeoutMs);
    if (!run.started) {
        throw std::runtime_error("Cannot start ImageMagick: " + run.failure);
    }
    // Both flags are checked before the exit code, which means something only for a run that ended
    // by itself.
    if (!run.exited) {
        throw std::runtime_error("Process failed to exit after " + std::to_string(ConverterTimeoutMs) +
                                 " miliseconds. Giving up.");
    }
    if (run.exitCode != 0) {
        Engine::Log::Warning("ImageMagick convert failed, exit code " + std::to_string(run.exitCode) +
                             ", output: " + run.output + ", error output: " + run.errorOutput);
    }
}

std::string AndroidPrepareNotificationIcons::ConverterPath() const {
    if (!converterPath.empty()) {
        return converterPath;
    }
#if defined(_WIN32)
    // Joined as plain text, so commonCodePath has to bring its own slash at both ends.
    return std::filesystem::current_path().string() + commonCodePath + "Editor/ImageMagick/convert.exe";
#elif defined(__APPLE__)
    return "/opt/ImageMagick/bin/convert";
#elif defined(__linux__)
    return "/usr/bin/convert";
#else
    throw std::runtime_error("Wait, what?");
#endif
}

std::string AndroidPrepareNotificationIcons::ArgumentsText(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) {
        // An empty argument is shown as "" because it would otherwise be invisible in the line.
        bool plain = !argument.empty();
        for (char c : argument) {
            plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                              c == '.' || c == '-' || c == '_');
        }
        text += (text.empty() ? "" : " ") + (plain ? argument : "\"" + argument + "\"");
    }
    return text;
}

} // namespace Common::Managers::LocalNotifications
