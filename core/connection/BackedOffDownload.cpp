/*
 * Paces one kind of download: Ask only records the wish, Update starts a chain when none is in
 * flight and the pause is over, and OnFinished sets the next pause.
 */
#include "core/connection/BackedOffDownload.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

BackedOffDownload::BackedOffDownload(Send send) : send(std::move(send)) {}

void BackedOffDownload::Ask() {
    asked = true;
    Update();
}

void BackedOffDownload::Update() {
    if (asked && !inFlight && Engine::Time::realtimeSinceStartupAsDouble() >= notBefore) {
        Start();
    }
}

void BackedOffDownload::Start() {
    // Both flags change before send, so a callback that runs within the send call still finds the
    // chain marked as under way.
    asked = false;
    inFlight = true;
    // The chain ends once, whatever its callbacks report after that.
    auto done = std::make_shared<bool>(false);
    send([this, done](bool succeeded) {
        if (!*done) {
            *done = true;
            OnFinished(succeeded);
        }
    });
}

void BackedOffDownload::OnFinished(bool succeeded) {
    inFlight = false;
    if (succeeded) {
        failures = 0;
        notBefore = 0;
        return;
    }
    // failures counts the earlier failures only: the first waits 1 * 2^0 = 1 s, the seventh
    // min(60, 2^6 = 64) = 60 s. The limit of 16 keeps the power small.
    const double pause = std::min(LongestPause, FirstPause * std::exp2(std::min(failures, 16)));
    ++failures;
    notBefore = Engine::Time::realtimeSinceStartupAsDouble() + pause;
}
