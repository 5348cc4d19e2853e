/*
 * Takes in what the game reports, namely registrations, logins, statistics, tracked events,
 * feedback and accepted policy windows, and passes each to the service that keeps it. A handler
 * checks the whole request and builds its records before it calls the service, so malformed input
 * throws BadRequest before anything is handed over. Tracked events are parsed in two layers, a
 * list of texts that each hold a list of rows. The handlers refer to `services`, which must
 * outlive the router.
 */
#include "tools/gameserver/BadRequest.h"
#include "tools/gameserver/BoundedJson.h"
#include "tools/gameserver/EventTracking.h"
#include "tools/gameserver/Limits.h"
#include "tools/gameserver/PlayerMessages.h"
#include "tools/gameserver/Router.h"
#include "tools/gameserver/Services.h"
#include "tools/gameserver/Statistics.h"

#include <limits>

namespace Tools::GameServer {
namespace {

using Json = nlohmann::ordered_json;

Device DeviceOf(const RequestFields& fields) {
    // The values fill Device by position, so their order must follow that of its members.
    return {fields.OptionalText("platform", Limits::shortTextBytes),
            fields.OptionalText("package_id", Limits::shortTextBytes),
            fields.OptionalText("device_model", Limits::shortTextBytes),
            fields.OptionalText("graphic_model", Limits::shortTextBytes)};
}

std::string Dump(const Json& value) {
    // Compact output. The replace handler puts the Unicode replacement character where a text is
    // not valid UTF-8; the default handler would throw there.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// "stats" = {"body": [record, ...]}, each record an object naming its kind in "serversideId".
std::vector<StatRecord> StatRecordsOf(const RequestFields& fields) {
    const Json batch = ParseClientJson(fields.Text("stats", Limits::batchBytes), "stats");
    // find answers end() for a value that is not an object, so a list or a number sent as "stats"
    // is refused here too.
    auto body = batch.find("body");
    if (body == batch.end() || !body->is_array()) {
        throw BadRequest("stats must be an object with a body list");
    }
    // Checked before the loop, so that an oversized batch is refused without copying any record.
    if (body->size() > Limits::batchRecords) {
        throw BadRequest("stats holds more than " + std::to_string(Limits::batchRecords) + " records");
    }
    std::vector<StatRecord> records;
    for (const Json& record : *body) {
        if (!record.is_object()) {
            throw BadRequest("stats records must be objects");
        }
        auto kind = record.find("serversideId");
        // The type is tested before get, which throws the JSON library's own exception on anything
        // but a string. The length is counted in bytes.
        if (kind == record.end() || !kind->is_string() || kind->get<std::string>().size() > Limits::shortTextBytes) {
            throw BadRequest("every stats record needs a serversideId");
        }
        // The kind is copied out for the service, while the record's text stays whole,
        // serversideId included.
        records.push_back({kind->get<std::string>(), Dump(record)});
    }
    return records;
}

// Answers a reference into `object`, which must live as long as the result is used. `what` opens
// the error text: "a data row" without ts gives "a data row needs ts".
const Json& Member(const Json& object, const char* name, const std::string& what) {
    auto it = object.find(name);
    if (it == object.end()) {
        throw BadRequest(what + " needs " + name);
    }
    return *it;
}

// Accepts a string of 1 to Limits::idBytes bytes and refuses an empty one.
std::string Name(const Json& object, const char* name, const std::string& what) {
    const Json& value = Member(object, name, what);
    if (!value.is_string() || value.get<std::string>().empty() || value.get<std::string>().size() > Limits::idBytes) {
        throw BadRequest(what + " " + name + " must be a short text");
    }
    return value.get<std::string>();
}

// One stored batch: a JSON array of rows {ts, sch, tbl, op, col: [{n, v} or {n, ref}]}, where a
// ref names an earlier row of the same batch.
void RowsOf(const std::string& text, int64_t batch, std::vector<TrackedRow>& rows) {
    const Json list = ParseClientJson(text, "data batch");
    if (!list.is_array()) {
        throw BadRequest("a data batch must be a list of rows");
    }
    for (size_t index = 0; index < list.size(); ++index) {
        const Json& row = list[index];
        if (!row.is_object()) {
            throw BadRequest("a data row must be an object");
        }
        // The index is the row's 0-based place in its batch, the number by which later rows refer
        // to it.
        TrackedRow tracked{batch, static_cast<int64_t>(index)};
        const Json& ts = Member(row, "ts", "a data row");
        // Takes 5 but not 5.0 or 5e0, which the JSON library parses as floating-point numbers.
        if (!ts.is_number_integer()) {
            throw BadRequest("a data row ts must be a whole number");
        }
        tracked.ts = ts.get<int64_t>();
        tracked.schema = Name(row, "sch", "a data row");
        tracked.table = Name(row, "tbl", "a data row");
        tracked.operation = Name(row, "op", "a data row");
        if (tracked.operation != "insert" && tracked.operation != "lookup" && tracked.operation != "ensure") {
            throw BadRequest("a data row op must be insert, lookup or ensure");
        }
        const Json& columns = Member(row, "col", "a data row");
        if (!columns.is_array()) {
            throw BadRequest("a data row col must be a list");
        }
        for (const Json& column : columns) {
            if (!column.is_object()) {
                throw BadRequest("a data column must be an object");
            }
            // Called for its check only; the name itself stays in the columns' text.
            Name(column, "n", "a data column");
            // A ref goes before a value: when a column has both, v is not looked at here.
            if (auto ref = column.find("ref"); ref != column.end()) {
                // Row 3 may refer to rows 0, 1 and 2, and row 0 to none. Rows can therefore be
                // worked through in order, with no row depending on itself or on a later one.
                if (!ref->is_number_integer() || ref->get<int64_t>() < 0 ||
                    ref->get<int64_t>() >= static_cast<int64_t>(index)) {
                    throw BadRequest("a data column ref must name an earlier row");
                }
            } else if (!column.contains("v")) {
                // Only the presence of v is asked for, so a null value is accepted.
                throw BadRequest("a data column needs v or ref");
            }
        }
        // Kept as JSON text with the refs as they came; they are checked here but not resolved.
        tracked.columns = Dump(columns);
        rows.push_back(std::move(tracked));
        // `rows` gathers all batches of the upload, so the limit holds for their sum and not for
        // each batch. Checking after each row stops at the first one too many.
        if (rows.size() > Limits::batchRecords) {
            throw BadRequest("data holds more than " + std::to_string(Limits::batchRecords) + " rows");
        }
    }
}

// "data" = a JSON array of stored batches, each a JSON text.
std::vector<TrackedRow> TrackedRowsOf(const RequestFields& fields) {
    const Json batches = ParseClientJson(fields.Text("data", Limits::batchBytes), "data", 2);
    if (!batches.is_array()) {
        throw BadRequest("data must be a list of batches");
    }
    std::vector<TrackedRow> rows;
    for (size_t batch = 0; batch < batches.size(); ++batch) {
        // Each batch is JSON inside a JSON string, as in ["[{...}]"]; a list placed there directly
        // is refused.
        if (!batches[batch].is_string()) {
            throw BadRequest("data batches must be texts");
        }
        // The place in the outer list becomes the batch number, which keeps rows with the same
        // index in different batches apart.
        RowsOf(batches[batch].get<std::string>(), static_cast<int64_t>(batch), rows);
    }
    return rows;
}

std::string FeedbackOf(const RequestFields& fields) {
    std::string content = fields.Text("mail_content", Limits::feedbackBytes);
    // Only a text of length 0 is empty here; one made of blanks passes.
    if (content.empty()) {
        throw BadRequest("mail_content is empty");
    }
    return content;
}

} // namespace

void AddRecordRoutes(Router& router, const Services& services) {
    router.Post("/stats/registration", [&](const RequestFields& fields) {
        services.statistics.Register(PlayerOf(fields), DeviceOf(fields), services.clock());
        return Reply::Ok();
    });
    router.Post("/stats/login", [&](const RequestFields& fields) {
        services.statistics.Login(PlayerOf(fields), DeviceOf(fields), services.clock());
        return Reply::Ok();
    });
    // What one player may store in a day is bounded: past it the batch is refused with 400 and
    // what was stored before stays.
    router.Post("/stats/trackMultipleStats", [&](const RequestFields& fields) {
        PlayerKey player = PlayerOf(fields);
        if (!services.statistics.Track(player, StatRecordsOf(fields), services.clock())) {
            return Reply{400, "the daily allowance of statistics records is used up"};
        }
        return Reply::Ok();
    });
    // What one address, and one player id when the upload names one, may store in a day is
    // bounded: past it the upload is answered 429 and what was stored before stays.
    router.Post("/event/track", [&](const RequestFields& fields) {
        // Parsed before the owners are put together, so a malformed upload never reaches Record
        // and its allowance.
        std::vector<TrackedRow> rows = TrackedRowsOf(fields);
        // Each owner has a limit of its own. The prefixes "address:" and "player:" keep the two
        // kinds of owner apart.
        std::vector<DailyAllowance::Owner> owners = {
            {"address:" + fields.remoteAddress(), Limits::eventBytesPerAddressDay}};
        if (fields.Find("playerId")) {
            // The game is optional on this route: player p of game g is counted as "player:g/p",
            // and without a game as "player:/p".
            const std::string game = fields.Find("gamename") ? GameOf(fields) : std::string();
            owners.push_back({"player:" + game + "/" + fields.Id("playerId", Limits::idBytes),
                              Limits::eventBytesPerPlayerDay});
        }
        if (!services.events.Record(rows, owners, services.clock())) {
            return Reply{429, "the daily allowance of stored events is used up"};
        }
        return Reply::Ok();
    });
    router.Post("/feedback/sendFeedback", [&](const RequestFields& fields) {
        PlayerKey player = PlayerOf(fields);
        // nullopt marks feedback from the route that takes no mail; the next route passes the text
        // of its "mail" field instead.
        services.messages.Feedback(player, DeviceOf(fields), std::nullopt, FeedbackOf(fields), services.clock());
        return Reply::Ok();
    });
    router.Post("/feedback/sendFeedbackWithMail", [&](const RequestFields& fields) {
        PlayerKey player = PlayerOf(fields);
        std::string mail = fields.Text("mail", Limits::mailBytes);
        services.messages.Feedback(player, DeviceOf(fields), mail, FeedbackOf(fields), services.clock());
        return Reply::Ok();
    });
    // The query names the player "playerid"; the common form calls it "playerId".
    router.Post("/policypopup/registerWindowAccept", [&](const RequestFields& fields) {
        // When both spellings are present "playerid" is used; when neither is, PlayerOf is asked
        // for the common "playerId".
        PlayerKey player = PlayerOf(fields, fields.Find("playerid") ? "playerid" : "playerId");
        // The upper bound keeps the popup number within a signed 32-bit integer, though it is
        // carried in 64 bits.
        int64_t popup = fields.Integer("popupid", 0, std::numeric_limits<int32_t>::max());
        services.messages.PolicyAccepted(player, popup, services.clock());
        return Reply::Ok();
    });
}

} // namespace Tools::GameServer
