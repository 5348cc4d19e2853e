#pragma once

#include "core/model/ModelModule.h"

#include <string>

namespace Common::Managers {

// The extra buttons of the title screen: for each button 1 to 9 a switch and a link. Nothing
// happens on download.
class AdditionalTitleButtonsModule : public Common::Model::ModelModule {
public:
    static constexpr int BUTTONS_COUNT = 9;

    // "title.additional.button." + n + ".enabled" (bool).
    static std::string keyButtonEnabled(int buttonNo);
    // "title.additional.button." + n + ".link" (text).
    static std::string keyButtonLink(int buttonNo);

    // For n = 1 to 9: the switch (false), then the link ("").
    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    void OnModelDownloaded() override {}

    bool IsButtonEnabled(int buttonNo) const;
    std::string GetButtonLink(int buttonNo) const;
};

} // namespace Common::Managers
