#pragma once

#include <string>

namespace GameServerTesting {

// Writes `bytes` to a new connection to 127.0.0.1:`port` (then ends the sending side when
// `endSending`) and reads until the server closes. Answers the status code of the reply's first
// line, or -1 when there was none, and the whole reply in `reply`. The bytes should ask for
// "Connection: close"; a server may leave a half-closed connection unanswered.
int RawExchange(int port, const std::string& bytes, std::string* reply = nullptr, bool endSending = false);

} // namespace GameServerTesting
