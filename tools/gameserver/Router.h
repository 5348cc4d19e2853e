#pragma once

#include "tools/gameserver/LogSink.h"
#include "tools/gameserver/Reply.h"
#include "tools/gameserver/RequestFields.h"

#include <functional>
#include <string>

namespace httplib {
class Server;
struct Response;
} // namespace httplib

namespace Tools::GameServer {

using Handler = std::function<Reply(const RequestFields&)>;

// Puts handlers on exact request paths of the HTTP server. Requests reach it whole and bounded
// (ConnectionHub, RequestFramer); a body that is not a form is answered 400, a handler's BadRequest
// 400 with its reason and any other failure 500. Handlers run side by side on the worker threads:
// each service keeps its own data safe.
class Router {
public:
    Router(httplib::Server& server, LogSink log);

    // A GET whose fields are its query parameters.
    void Get(const std::string& path, Handler handler);
    // A POST whose fields are its query parameters, then its form fields.
    void Post(const std::string& path, Handler handler);

private:
    void Answer(const std::string& method, const std::string& path, const Handler& handler,
                const RequestFields& fields, httplib::Response& response);

    httplib::Server& server_;
    LogSink log_;
};

} // namespace Tools::GameServer
