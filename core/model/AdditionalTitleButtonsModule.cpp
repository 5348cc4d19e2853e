/*
 * Forms the store keys of the numbered title buttons in one place, so that declaring a button and
 * reading it back use the same text: button 3 has "title.additional.button.3.enabled" and
 * "title.additional.button.3.link".
 */
#include "core/model/AdditionalTitleButtonsModule.h"

namespace Common::Managers {

std::string AdditionalTitleButtonsModule::keyButtonEnabled(int buttonNo) {
    return "title.additional.button." + std::to_string(buttonNo) + ".enabled";
}

std::string AdditionalTitleButtonsModule::keyButtonLink(int buttonNo) {
    return "title.additional.button." + std::to_string(buttonNo) + ".link";
}

void AdditionalTitleButtonsModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    for (int buttonNo = 1; buttonNo <= BUTTONS_COUNT; ++buttonNo) {
        descriptions.AddDescription(keyButtonEnabled(buttonNo), false);
        descriptions.AddDescription(keyButtonLink(buttonNo), "");
    }
}

// Needs the store to be assigned first; a number outside 1 to BUTTONS_COUNT gives a key that is
// not declared here.
bool AdditionalTitleButtonsModule::IsButtonEnabled(int buttonNo) const {
    return settings()->GetBool(keyButtonEnabled(buttonNo));
}

std::string AdditionalTitleButtonsModule::GetButtonLink(int buttonNo) const {
    return settings()->GetString(keyButtonLink(buttonNo));
}

} // namespace Common::Managers
