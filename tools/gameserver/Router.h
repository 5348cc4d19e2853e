#pragma once

#include "tools/gameserver/Reply.h"
#include "tools/gameserver/RequestFields.h"

#include <functional>
#include <mutex>
#include <string>

namespace httplib {
class Server;
struct Response;
} // namespace httplib

namespace Tools::GameServer {

using Handler = std::function<Reply(const RequestFields&)>;
using LogSink = std::function<void(const std::string&)>;

// Puts handlers on exact request paths of the HTTP server. Every request is bounded before its
// handler runs: a body above the limit, a body that is not a form, an unfinished body are
// answered 400; a handler's BadRequest is answered 400 with its reason and any other failure 500.
// Handlers run one at a time, under the store's lock.
class Router {
public:
    Router(httplib::Server& server, std::mutex& storeLock, LogSink log);

    // A GET whose fields are its query parameters.
    void Get(const std::string& path, Handler handler);
    // A POST whose fields are its query parameters, then its form fields.
    void Post(const std::string& path, Handler handler);

private:
    void Answer(const std::string& method, const std::string& path, const Handler& handler,
                const RequestFields& fields, httplib::Response& response);

    httplib::Server& server_;
    std::mutex& lock_;
    LogSink log_;
};

} // namespace Tools::GameServer
