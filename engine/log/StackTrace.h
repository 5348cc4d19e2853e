#pragma once

#include <string>

namespace Engine {

// The calling thread's stack as text, one frame a line from the caller of this function outwards,
// `skip` more frames left out; at most `depth` frames. A function is named when the executable
// exports its symbols (developer builds do), else it shows as its file and address.
std::string CurrentStackTrace(int skip = 0, int depth = 32);

} // namespace Engine
