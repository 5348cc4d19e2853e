#include "tools/gameserver/BoundedJson.h"

#include "tools/gameserver/BadRequest.h"

namespace Tools::GameServer {

nlohmann::ordered_json ParseClientJson(std::string_view text, const std::string& field, int maxDepth) {
    using Json = nlohmann::ordered_json;
    bool tooDeep = false;
    Json::parser_callback_t limit = [&](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= maxDepth) {
            tooDeep = true;
        }
        // Once too deep, nothing more is kept; the parse runs on to the end without recursion.
        return !tooDeep;
    };
    Json value = Json::parse(text.begin(), text.end(), limit, false);
    if (tooDeep) {
        throw BadRequest(field + " nests too deep");
    }
    if (value.is_discarded()) {
        throw BadRequest(field + " is not JSON");
    }
    return value;
}

} // namespace Tools::GameServer
