/*
 * Registers handlers with the HTTP server and gives them a common way in and out. Get and Post
 * decode the fields, Post after collecting and checking the body; Answer then runs the handler,
 * turns its exceptions into replies and fills the response. The registered lambdas hold `this`, so
 * the Router must outlive the server's use of them, and the server must outlive the Router's use
 * of it.
 */
#include "tools/gameserver/Router.h"

#include "tools/gameserver/BadRequest.h"
#include "tools/gameserver/Limits.h"

#include <httplib.h>

#include <string_view>

namespace Tools::GameServer {
namespace {

// The path as a regular expression that matches only itself.
std::string Literal(const std::string& path) {
    std::string pattern;
    for (char c : path) {
        // "/a.b" becomes "/a\.b"; unescaped, the dot would match any character there.
        if (std::string_view(".^$|()[]{}*+?\\").find(c) != std::string_view::npos) {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern;
}

Pairs QueryOf(const httplib::Request& request) {
    // Taken from the raw target so that the query is decoded by the same DecodeForm as the body:
    // "/x?a=1" yields "a=1".
    size_t question = request.target.find('?');
    return question == std::string::npos ? Pairs{} : DecodeForm(std::string_view(request.target).substr(question + 1));
}

// A refusal that also closes the connection.
void Refuse(httplib::Response& response, const std::string& reason) {
    response.status = 400;
    response.set_header("Connection", "close");
    response.set_content(reason, "text/plain; charset=utf-8");
}

} // namespace

Router::Router(httplib::Server& server, LogSink log) : server_(server), log_(std::move(log)) {
    server_.set_payload_max_length(Limits::bodyBytes);
    // Answers the library makes itself (no such path, an unreadable request line or header).
    server_.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&,
                                                                      httplib::Response& response) {
        // A body means the reason is already set, by Refuse or Answer for instance, and it must
        // not be overwritten.
        if (!response.body.empty()) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        if (response.status == 404) {
            response.set_content("no such request", "text/plain; charset=utf-8");
        } else {
            Refuse(response, "malformed request");
        }
        return httplib::Server::HandlerResponse::Handled;
    }));
}

void Router::Get(const std::string& path, Handler handler) {
    // The path and handler are captured by copy because the lambda runs long after this call has
    // returned.
    server_.Get(Literal(path), [this, path, handler](const httplib::Request& request, httplib::Response& response) {
        Answer("GET", path, handler, RequestFields(QueryOf(request), {}, request.remote_addr), response);
    });
}

void Router::Post(const std::string& path, Handler handler) {
    server_.Post(Literal(path), [this, path, handler](const httplib::Request& request, httplib::Response& response,
                                                      const httplib::ContentReader& read) {
        std::string body;
        bool tooLarge = false;
        bool complete = read([&](const char* data, size_t length) {
            // Checked before appending, so the body never grows past the limit. Returning false
            // stops the reading; tooLarge remembers why, to tell this case from a body cut short.
            if (body.size() + length > Limits::bodyBytes) {
                tooLarge = true;
                return false;
            }
            body.append(data, length);
            return true;
        });
        if (tooLarge || !complete) {
            Refuse(response, tooLarge ? "request body too large" : "request body incomplete");
            log_("POST " + path + " 400: " + response.body);
            return;
        }
        Pairs form;
        // Only the start is compared, as parameters such as a charset may follow. With another
        // type or none, an empty body is still accepted, which lets a POST carry its fields in the
        // query alone.
        if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
            form = DecodeForm(body);
        } else if (!body.empty()) {
            Refuse(response, "the body must be a form");
            log_("POST " + path + " 400: " + response.body);
            return;
        }
        Answer("POST", path, handler, RequestFields(QueryOf(request), std::move(form), request.remote_addr),
               response);
    });
}

void Router::Answer(const std::string& method, const std::string& path, const Handler& handler,
                    const RequestFields& fields, httplib::Response& response) {
    Reply reply;
    try {
        reply = handler(fields);
    } catch (const BadRequest& refused) {
        reply = {400, refused.what()};
    } catch (const std::exception& failure) {
        // The failure's text goes to the log only; the client gets a fixed one.
        log_(method + " " + path + " failed: " + failure.what());
        reply = {500, "internal error"};
    }
    // Covers both a caught BadRequest and a 400 the handler returned itself.
    if (reply.status == 400) {
        log_(method + " " + path + " 400: " + reply.body);
    }
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType.c_str());
}

} // namespace Tools::GameServer
