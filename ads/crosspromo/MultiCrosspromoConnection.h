#pragma once

#include "ads/crosspromo/CrosspromoConnection.h"
#include "ads/crosspromo/CrosspromoPostData.h"
#include "utilities/json/JSONHelper.h"
#include "utilities/json/JsonReader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Common::Managers {

// The base of the multi-icon connections, whose requests are records written by the JSON writer
// in compact form.
class MultiCrosspromoConnection : public CrosspromoConnection {
public:
    using CrosspromoConnection::CrosspromoConnection;

    ViewPostData CreateCrosspromoViewRequest(const std::string& method, const std::vector<std::string>& tags,
                                             int32_t amount) const;
    ClickShowkPostData CreateShowClickRequest(const std::string& method, int64_t bannerId) const;
    // The record posted like the single family's requests.
    template <class Record> Engine::WebRequestPtr JsonToRequest(const Record& data) const {
        const std::string written = Common::Utils::JSONHelper::ToJSON(data, 0, true);
        return PostText(Common::Utils::ParseJson(written).dump(-1, ' ', false,
                                                               Common::Utils::Json::error_handler_t::replace));
    }
    static std::string GetPlatform() { return "android"; }

private:
    // The game, the platform and the player, which every request names.
    template <class Params> void FillCaller(Params& parameters) const;
};

} // namespace Common::Managers
