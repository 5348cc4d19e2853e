#pragma once

#include "ads/crosspromo/CrosspromoDefinition.h"

#include <memory>
#include <string>

namespace Common::Managers {

// One campaign of a "viewBatch" reply.
class MultiCrosspromoDefinition : public CrosspromoDefinition {
public:
    // Campaign `index` of the reply's "result" array. False, without a definition, as the single
    // parse, and for an index beyond the array; a failure on an error of the reply (not a disabled
    // campaign) logs the warning "Crosspromo parse exception: " with the reason.
    static bool TryParseFromJSON(const std::string& json, std::shared_ptr<MultiCrosspromoDefinition>& definition,
                                 int index);
    // Fills the definition from campaign `index` of the "result" array; throws std::runtime_error
    // for an index beyond it and as the single parse; answers false for a disabled campaign.
    static bool ParseMultiDefinitionParameters(const Common::Utils::Json& result, int index,
                                               MultiCrosspromoDefinition& definition);
};

} // namespace Common::Managers
