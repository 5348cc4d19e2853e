/*
 * Turns a collision into a small batch of linked sample rows and starts sending it.
 */
#include "services/stats/orvcommon/Test.h"

#include "core/connection/ServerURL.h"
#include "core/connection/Util.h"
#include "services/stats/orvcommon/Datapile.h"

namespace OrvCommon {

std::string Test::DevelopmentHomeUrl() {
    std::string url = Common::Utils::ServerURL::GetDevServerURL();
    // The tracking path begins with "/", so a kept slash would give "//event/track". The empty
    // test comes first because back() needs a character.
    if (!url.empty() && url.back() == '/') {
        url.pop_back();
    }
    return url;
}

void Test::OnCollisionEnter(const Engine::Collision& /*collision*/) {
    Datapile datapile(DevelopmentHomeUrl());
    auto transaction = datapile.transaction();
    const auto family = transaction->ensure("mobile_test", "os_family", {{"name", "Microsoft Windows"}});
    // Each row takes the value returned for the one before, which fixes the order.
    const auto os = transaction->ensure("mobile_test", "os", {{"name", "Windows 8!"}, {"os_family_id", family}});
    transaction->insert("mobile_test", "login_event", {{"player_id", 1337}, {"os_id", os}, {"ts", Util::now()}});
    transaction->commit();
    StartRoutine(datapile.send());
}

} // namespace OrvCommon
