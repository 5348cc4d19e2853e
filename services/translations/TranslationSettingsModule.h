#pragma once

#include "core/model/ModelModule.h"

#include <string>
#include <vector>

namespace Common::Managers {

// The languages the game offers: "available.languages" (text, "english;polish"). No model manager
// lists this module today, so nothing reads the key.
class TranslationSettingsModule : public Common::Model::ModelModule {
public:
    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    void OnModelDownloaded() override {}

    // The value split on ";".
    std::vector<std::string> GetAvailableLanguages() const;
};

} // namespace Common::Managers
