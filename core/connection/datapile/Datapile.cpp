#include "core/connection/datapile/Datapile.h"

#include "core/connection/GameServerRequests.h"
#include "core/connection/datapile/DatapileTransaction.h"
#include "core/connection/datapile/DatapileUtil.h"
#include "engine/log/Log.h"
#include "engine/net/WWWForm.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace Common::Connection {

namespace {
// Set while an upload is in flight: the batches are shared by every datapile of the store.
bool datapileUploadInFlight = false;

struct UploadInFlight {
    UploadInFlight() { datapileUploadInFlight = true; }
    ~UploadInFlight() { datapileUploadInFlight = false; }
    UploadInFlight(const UploadInFlight&) = delete;
    UploadInFlight& operator=(const UploadInFlight&) = delete;
};

// After a successful upload: the batches stored meanwhile (under the ids from `firstUnsent` on)
// move down to 1, 2, ... so that the stored ids stay one unbroken run. Answers the next free id.
int MoveDownUnsent(int firstUnsent, int nextId) {
    std::vector<std::string> unsent;
    for (int id = firstUnsent; id < nextId || Engine::PlayerPrefs::HasKey(DatapileUtil::key(id)); ++id) {
        const std::string key = DatapileUtil::key(id);
        if (Engine::PlayerPrefs::HasKey(key)) {
            unsent.push_back(Engine::PlayerPrefs::GetString(key));
            Engine::PlayerPrefs::DeleteKey(key);
        }
    }
    for (size_t i = 0; i < unsent.size(); ++i) {
        Engine::PlayerPrefs::SetString(DatapileUtil::key(static_cast<int>(i) + 1), unsent[i]);
    }
    return static_cast<int>(unsent.size()) + 1;
}
} // namespace

Datapile::Datapile(std::string homeUrl) : Datapile(std::move(homeUrl), GameServerRequests::EventTrack) {}

Datapile::Datapile(std::string homeUrl, std::string trackPath)
    : state_(std::make_shared<State>(State{1, std::move(homeUrl), std::move(trackPath)})) {
    if (Engine::PlayerPrefs::HasKey(DatapileUtil::key(1))) {
        while (Engine::PlayerPrefs::HasKey(DatapileUtil::key(state_->nextId))) {
            ++state_->nextId;
        }
    }
}

std::unique_ptr<IDatapileTransaction> Datapile::transaction() {
    return std::make_unique<DatapileTransaction>(*this);
}

int Datapile::generateId() {
    return state_->nextId++;
}

void Datapile::resetId() {
    state_->nextId = 1;
}

void Datapile::add(const std::string& rows) {
    const int id = generateId();
    Engine::PlayerPrefs::SetString(DatapileUtil::key(id), rows);
    if (!Engine::PlayerPrefs::Save()) {
        // The store keeps the batch for this run; it goes with the next send.
        Engine::Log::Error("Datapile: the batch " + std::to_string(id) + " could not be saved to storage");
    }
}

Engine::Routine Datapile::send() {
    return Send(state_);
}

Engine::Routine Datapile::Send(std::shared_ptr<State> state) {
    if (datapileUploadInFlight) {
        Engine::Log::Info("Event Data waits: an upload is in flight");
        co_return;
    }
    UploadInFlight inFlight;
    const int sentEnd = state->nextId;
    std::vector<int> sentIds;
    nlohmann::json batches = nlohmann::json::array();
    for (int id = 1; id < sentEnd; ++id) {
        const std::string key = DatapileUtil::key(id);
        // An id without a batch (one dropped by hand) sends nothing.
        if (Engine::PlayerPrefs::HasKey(key)) {
            batches.push_back(Engine::PlayerPrefs::GetString(key));
            sentIds.push_back(id);
        }
    }
    const std::string data = batches.dump();
    Engine::Log::Info("Event Data sending: " + data);
    Engine::WWWForm form;
    form.AddField("data", data);
    Engine::WebRequestPtr request = Engine::WebRequest::Post(state->homeUrl + state->trackPath, form);
    co_await request->SendWebRequest();
    if (request->result() != Engine::WebRequest::Result::Success) {
        Engine::Log::Warning("Event Data not sent, the batches stay for the next send: " + request->error());
        co_return;
    }
    for (int id : sentIds) {
        Engine::PlayerPrefs::DeleteKey(DatapileUtil::key(id));
    }
    state->nextId = MoveDownUnsent(sentEnd, state->nextId);
    Engine::PlayerPrefs::Save();
    Engine::Log::Info("Event Data Sent");
}

} // namespace Common::Connection
