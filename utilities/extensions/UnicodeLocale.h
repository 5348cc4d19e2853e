#pragma once

#include <locale.h>

namespace Utf8 {

// The C library's "C.UTF-8" locale for its Unicode character tables, independent of the process
// locale; null when the system lacks it.
inline locale_t UnicodeLocale() {
    static locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace Utf8
