#pragma once

#include <cstdint>
#include <string_view>

// The 32-bit key of a data-asset name, over the name's UTF-16 code units (the UTF-8 text is
// converted first). Saved player data stores these keys, so the function must never change: ""
// gives 371857150 and "abc" gives 1099313834 on every device and every run.
int32_t HashName(std::string_view utf8Name);
