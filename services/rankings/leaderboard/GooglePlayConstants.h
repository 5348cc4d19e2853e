#pragma once

#include "core/managers/Singleton.h"

#include <map>
#include <string>

namespace Common::Managers {

// The game services' identifiers of leaderboards and achievements by name, from the text setting
// "gpgs.resources" of this game's entry in the per-game runtime data: one "name,identifier" pair
// a line (quotes removed from the identifier, blanks trimmed around it).
class GooglePlayConstants : public Singleton<GooglePlayConstants> {
public:
    static constexpr const char* notFound = "not-found-in-folio-runtime-settings";

    // With force unset and a ranking manager registered, the name itself (the server's rankings
    // know names); otherwise the name's identifier, or notFound.
    std::string GetIDFor(const std::string& name, bool force);

private:
    void Build();

    bool initialized = false;
    std::map<std::string, std::string> constants;
};

} // namespace Common::Managers
