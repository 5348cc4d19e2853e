/*
 * Covers both C++ streams and C library functions; streams built earlier keep their own locale.
 */
#include "core/managers/CultureManager.h"

#include <clocale>
#include <locale>

void CultureManager::Awake() {
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
}
