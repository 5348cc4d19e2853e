#pragma once

#include "core/connection/datapile/IDatapileTransaction.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <string>

namespace Common::Connection {

// A small persistent queue of event rows for the server's event tracking. A transaction's rows are
// committed as one batch, stored in the preference store under DatapileUtil::key(id) for the ids
// 1, 2, 3 ...; send() posts every stored batch at once (form field "data": the JSON array of the
// batch texts) to the base address followed by "event/track".
//
// A batch stays stored until the server has answered the upload with success: a failed upload
// keeps every batch for the next send. One upload of all datapiles runs at a time; a send while
// one is in flight leaves its batches for the next.
class Datapile {
public:
    explicit Datapile(std::string homeUrl);
    virtual ~Datapile() = default;

    std::unique_ptr<IDatapileTransaction> transaction();

    // The next free batch id, advanced; resetId() starts the ids again at 1.
    int generateId();
    void resetId();
    int nextId() const { return state_->nextId; }
    const std::string& homeUrl() const { return state_->homeUrl; }
    // The address uploads go to.
    std::string trackUrl() const { return state_->homeUrl + state_->trackPath; }

    // Stores one committed batch under the next id and saves the store at once.
    void add(const std::string& rows);
    // Posts every stored batch; deletes them once the server answered with success. The routine
    // holds what it needs, so it may outlive this object.
    Engine::Routine send();

protected:
    // For a copy whose uploads go to another path below the base address.
    Datapile(std::string homeUrl, std::string trackPath);

private:
    struct State {
        int nextId = 1;
        std::string homeUrl;
        std::string trackPath;
    };
    static Engine::Routine Send(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
};

} // namespace Common::Connection
