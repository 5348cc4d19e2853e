#pragma once

#include <string>

namespace States {

// One consent page to show: its id, whether it asks for a ticked checkbox, the address of its
// "More info" button (none when empty), its message's translation key with the text shown when
// the key has no translation, and the context recorded when it is accepted.
struct PolicyPopupData {
    int popupId = -1;
    bool showCheckbox = false;
    std::string url;
    std::string messageKey = "policy.popup.message";
    std::string defaultText;
    std::string context;
};

} // namespace States
