#pragma once

namespace Common::Utils {

// The number of starts of the game, kept in the preference store. The managers container raises
// it once per start after every service is initialised; neither operation saves the store.
class PlayerSession {
public:
    static constexpr const char* SESSION_NO_ID = "playerSessionNo";

    // 0 when never written.
    static int GetSessionNo();
    static void IncrementSessionNo();
};

} // namespace Common::Utils
