#include "ads/crosspromo/MultiCrosspromoConnection.h"

namespace Common::Managers {

ViewPostData MultiCrosspromoConnection::CreateCrosspromoViewRequest(const std::string& method,
                                                                    const std::vector<std::string>& tags,
                                                                    int32_t amount) const {
    ViewPostData data;
    data.method = method;
    data.parameters.app = gamename;
    data.parameters.platform = GetPlatform();
    data.parameters.playerId = playerId;
    data.parameters.n = amount;
    data.parameters.neededTags = tags;
    return data;
}

ClickShowkPostData MultiCrosspromoConnection::CreateShowClickRequest(const std::string& method, int64_t bannerId) const {
    ClickShowkPostData data;
    data.method = method;
    data.parameters.app = gamename;
    data.parameters.platform = GetPlatform();
    data.parameters.playerId = playerId;
    data.parameters.bannerId = bannerId;
    return data;
}

} // namespace Common::Managers
