#pragma once

#include "core/connection/datapile/Datapile.h"

#include <string>

namespace OrvCommon {

// The older transports' datapile: the same queue, its uploads going to the base address followed
// by "/event/track" (a base address without the trailing "/").
class Datapile : public Common::Connection::Datapile {
public:
    static constexpr const char* trackPath = "/event/track";
    explicit Datapile(std::string homeUrl) : Common::Connection::Datapile(std::move(homeUrl), trackPath) {}
};

} // namespace OrvCommon
