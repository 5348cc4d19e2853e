/*
 * Describes the JSON bodies of the icon requests as plain structs. Each FieldDescription pairs a
 * JSON name with a member pointer, and the nested parameters have a description of their own, so a
 * request becomes an object within an object. A member without a Field entry is not part of the
 * description, so a new one must be added in both places.
 */
#pragma once

#include "utilities/json/FieldDescription.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace Common::Managers {

// The request records of the multi-icon connections, written by the JSON writer in field order.
// Their parameters go out as the request's "params" member.
struct PostData {
    // Has no default, so the sender must set it; id already has one.
    std::string method;
    std::string id = "foo";
};

struct ViewPostData : PostData {
    struct PostParams {
        std::string app;
        std::string platform;
        std::string playerId;
        int32_t n = 0;
        bool preloading = true;
        std::vector<std::string> neededTags;
        bool withDuration = true;
        bool allowGif = true;

        // A function rather than a constant, because the member pointers need the complete struct,
        // which a member function's body can see.
        static auto FieldDescription() {
            using Common::Utils::Field;
            return std::tuple{Field("app", &PostParams::app),
                              Field("platform", &PostParams::platform),
                              Field("playerId", &PostParams::playerId),
                              Field("n", &PostParams::n),
                              Field("preloading", &PostParams::preloading),
                              Field("neededTags", &PostParams::neededTags),
                              Field("withDuration", &PostParams::withDuration),
                              Field("allowGif", &PostParams::allowGif)};
        }
    };
    PostParams parameters;

    // method and id are inherited but must be listed here again, as the base has no description.
    // The member parameters is described as "params"; the quoted name, not the C++ one, has to
    // match the server.
    static auto FieldDescription() {
        using Common::Utils::Field;
        return std::tuple{Field("method", &ViewPostData::method), Field("id", &ViewPostData::id),
                          Field("params", &ViewPostData::parameters)};
    }
};

struct ClickShowkPostData : PostData {
    struct PostParams {
        std::string app;
        std::string platform;
        std::string playerId;
        // A number here, while CrosspromoDefinition keeps the banner as text, so "42" must be
        // converted to 42 first.
        int64_t bannerId = 0;

        static auto FieldDescription() {
            using Common::Utils::Field;
            return std::tuple{Field("app", &PostParams::app), Field("platform", &PostParams::platform),
                              Field("playerId", &PostParams::playerId), Field("bannerId", &PostParams::bannerId)};
        }
    };
    PostParams parameters;

    static auto FieldDescription() {
        using Common::Utils::Field;
        return std::tuple{Field("method", &ClickShowkPostData::method), Field("id", &ClickShowkPostData::id),
                          Field("params", &ClickShowkPostData::parameters)};
    }
};

} // namespace Common::Managers
