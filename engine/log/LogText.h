#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// Bytes of outside text (a reply, an address or a value from a server) kept in a log line.
inline constexpr size_t outsideTextLimit = 1000;
// Bytes of one log entry.
inline constexpr size_t logEntryLimit = 16 * 1024;

// Outside text for a log line: on one line, every control character (line breaks included) and
// every byte that is not part of UTF-8 escaped ("\n", "\x1b", "\u009b", "\xff"), cut after
// `limit` bytes with a note of its whole length.
std::string OutsideText(std::string_view text, size_t limit = outsideTextLimit);

// A log entry as the log writes it: control characters other than line feeds escaped as above,
// every line after the first indented so that none passes for an entry of its own, cut after
// logEntryLimit bytes.
std::string LogEntryText(std::string_view text);

} // namespace Engine
