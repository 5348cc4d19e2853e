/*
 * Builds the records behind the view, show and click requests: FillCaller writes the fields common
 * to them, then each builder adds its own. Nothing is sent here; JsonToRequest turns a finished
 * record into a web request.
 */
#include "ads/crosspromo/MultiCrosspromoConnection.h"

namespace Common::Managers {

// This template is defined here and not in the header, so it can be used only by code in this
// source, as both builders do.
template <class Params> void MultiCrosspromoConnection::FillCaller(Params& parameters) const {
    parameters.app = gamename;
    parameters.platform = GetPlatform();
    parameters.playerId = playerId;
}

ViewPostData MultiCrosspromoConnection::CreateCrosspromoViewRequest(const std::string& method,
                                                                    const std::vector<std::string>& tags,
                                                                    int32_t amount) const {
    ViewPostData data;
    data.method = method;
    FillCaller(data.parameters);
    data.parameters.n = amount;
    data.parameters.neededTags = tags;
    return data;
}

ClickShowkPostData MultiCrosspromoConnection::CreateShowClickRequest(const std::string& method, int64_t bannerId) const {
    ClickShowkPostData data;
    data.method = method;
    FillCaller(data.parameters);
    data.parameters.bannerId = bannerId;
    return data;
}

} // namespace Common::Managers
