/*
 * Saves frames as image files at set times in two steps: BeforeFrame requests a capture and sets
 * asked, and AfterFrame collects the frame and moves on to the next shot. Just one request is open
 * at a time, so two shots due at the same moment are taken from two successive frames.
 */
#include "app/ScriptedScreenshots.h"

#include "engine/display/Display.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <utility>

namespace App {

ScriptedScreenshots::ScriptedScreenshots(std::vector<ScriptedScreenshot> shots, Engine::Display* display)
    : shots(std::move(shots)), display(display) {
    std::stable_sort(this->shots.begin(), this->shots.end(),
                     [](const ScriptedScreenshot& a, const ScriptedScreenshot& b) { return a.atSeconds < b.atSeconds; });
}

void ScriptedScreenshots::BeforeFrame() {
    if (display != nullptr && !asked && next < shots.size() &&
        Engine::Time::realtimeSinceStartupAsDouble() >= shots[next].atSeconds) {
        display->CaptureNextFrame();
        asked = true;
    }
}

void ScriptedScreenshots::AfterFrame() {
    if (!asked) {
        return;
    }
    asked = false;
    const ScriptedScreenshot& shot = shots[next++];
    const auto& frame = display->capturedFrame();
    if (frame && frame->SavePng(shot.file)) {
        Engine::Log::Info("Screenshot saved: " + shot.file.string());
    } else {
        if (!frame) {
            Engine::Log::Error("No frame was drawn for the screenshot " + shot.file.string());
        }
        // A failed shot is counted but not tried again, since next has already passed it.
        ++failed;
    }
}

// Without a display no shot is ever asked for, so the whole list is logged here and the result is
// false unless the list was empty.
bool ScriptedScreenshots::Finish() const {
    for (size_t i = next; i < shots.size(); ++i) {
        Engine::Log::Error("The run ended before the screenshot " + shots[i].file.string() + " was due");
    }
    return failed == 0 && next == shots.size();
}

} // namespace App
