#pragma once

#include <string>
#include <vector>

namespace Common::Managers::LocalNotifications {

// One drawable folder of the phone build and the side, in pixels, of the notification icon in it.
struct DrawableInfo {
    std::string dirName;
    int size = 0;
};

// The editor-time tool that scales the notification icon for the drawable folders with the
// image converter (ImageMagick's convert), run with an argument list and never through a shell.
// The game build calls none of it.
class AndroidPrepareNotificationIcons {
public:
    static constexpr int ConverterTimeoutMs = 20000;

    std::vector<DrawableInfo> drawableInfos = {{"drawable", 32},       {"drawable-hdpi", 32},    {"drawable-mdpi", 32},
                                               {"drawable-xhdpi", 64}, {"drawable-xxhdpi", 64}, {"drawable-xxxhdpi", 128}};
    // The folder of the shared code.
    std::string commonCodePath = "/Assets/Code/Common/";
    // The converter to run; empty: this platform's (ConverterPath).
    std::string converterPath;

    // Editor operations without behaviour here.
    void RegenerateAndroidResPushIcons(const std::string& mainIconRelativePath);
    void DisplayScalingProgressBar(float progress, const std::string& path);

    // Scales the picture `input` with the Lanczos filter to fit `width` x `height` and pads it to
    // exactly that size on a transparent background, into `output`. A missing input returns
    // quietly when `optional`, else throws std::runtime_error; `extraOptions` go to the converter
    // between the scaling and the padding.
    void ScaleImage(const std::string& input, int width, int height, const std::string& output, bool optional = false,
                    const std::vector<std::string>& extraOptions = {});
    // Runs the converter with the arguments: std::runtime_error when it cannot start or has not
    // exited after ConverterTimeoutMs (it is then killed); a non-zero exit code is a warning with
    // both of its outputs.
    void ConvertWithImageMagick(const std::vector<std::string>& arguments);
    // The converter program: `converterPath` when set, else the system's ImageMagick convert
    // (on Windows the copy under the shared code, on macOS /opt/ImageMagick); std::runtime_error
    // "Wait, what?" on any other platform.
    std::string ConverterPath() const;

    // The arguments as one line for the log, each one quoted when it holds more than letters,
    // digits, ".", "-" and "_".
    static std::string ArgumentsText(const std::vector<std::string>& arguments);
};

} // namespace Common::Managers::LocalNotifications
