/*
 * Builds a runtime whose clock moves only when a test steps it, and captures log lines. Both
 * working constructors share the manual clock with the runtime through its configuration; Frame
 * advances that clock and then steps the runtime, and Frames and Run are loops over Frame.
 */
#include "tests/support/TestRuntime.h"

#include <fstream>
#include <iterator>

namespace Testing {

TestRuntime::TestRuntime() : TestRuntime(Options{}) {}

TestRuntime::TestRuntime(Options options) {
    Engine::RuntimeConfig config;
    config.persistentPreferences = options.persistentPreferences;
    config.device.persistentDataPath = options.dataFolder;
    clock_ = std::make_shared<Engine::ManualClock>();
    config.clock = clock_;
    config.seed = DefaultSeed;
    config.timeZone = DefaultTimeZone;
    runtime_ = std::make_unique<Engine::Runtime>(std::move(config));
}

TestRuntime::TestRuntime(Engine::RuntimeConfig config) {
    clock_ = std::make_shared<Engine::ManualClock>();
    // The clock is replaced even if the caller set one, since Frame needs the manual one; seed and
    // time zone are only filled in when missing.
    config.clock = clock_;
    if (!config.seed) {
        config.seed = DefaultSeed;
    }
    if (config.timeZone.empty()) {
        config.timeZone = DefaultTimeZone;
    }
    runtime_ = std::make_unique<Engine::Runtime>(std::move(config));
}

TestRuntime::~TestRuntime() {
    runtime_.reset();
}

void TestRuntime::Frame(double seconds) {
    Engine::Runtime::Scope current(*runtime_);
    // The clock moves first, so the step already sees the new time.
    clock_->Advance(seconds);
    runtime_->Step();
}

void TestRuntime::Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) {
        Frame(seconds);
    }
}

void TestRuntime::Run(double seconds, double frameSeconds) {
    // The small margin absorbs rounding: sixty steps of 1/60 may add up to just under 1 and would
    // otherwise cost an extra frame. Frames are not shortened to fit, so Run(0.1, 0.04) runs three
    // and advances 0.12 s.
    double end = clock_->Seconds() + seconds - 1e-9;
    while (clock_->Seconds() < end) {
        Frame(frameSeconds);
    }
}

LogCapture::LogCapture() {
    // The hook holds this object's address, so the destructor must remove it.
    hook_ = Engine::Log::AddHook([this](Engine::LogLevel level, const std::string& text) {
        lines_.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    Engine::Log::RemoveHook(hook_);
}

bool LogCapture::Contains(Engine::LogLevel level, const std::string& text) const {
    for (const auto& line : lines_) {
        // The level must be equal, not merely as severe, while the text may stand anywhere in the
        // line.
        if (line.level == level && line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> LogCapture::Texts(Engine::LogLevel level) const {
    std::vector<std::string> texts;
    for (const auto& line : lines_) {
        if (line.level == level) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace Testing
