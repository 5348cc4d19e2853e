#pragma once

namespace States {

// The start-up policy flag, kept in the preference store under "starting.policy.shown".
class StartingPolicyShowState {
public:
    static constexpr const char* KEY_TO_CHECK_SHOWN = "starting.policy.shown";

    // Whether the initial policy page has been accepted (the preference holds 1).
    static bool wasInitialPolicyShown();
    // Logs "Setting Policy as Shown", stores 1 for true (0 for false) and saves the store.
    static void SetWasInitialPolicyShown(bool value);
};

} // namespace States
