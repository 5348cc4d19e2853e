#include "tools/gameserver/BadRequest.h"
#include "tools/gameserver/Limits.h"
#include "tools/gameserver/Router.h"
#include "tools/gameserver/ServerSettings.h"
#include "tools/gameserver/Services.h"

#include <algorithm>
#include <cctype>

namespace Tools::GameServer {
namespace {

// A language name as the game sends it: letters only ("English", "Serbocroatian").
std::string LanguageOf(const RequestFields& fields) {
    std::string language = fields.Text("language", 32);
    if (language.empty() ||
        !std::all_of(language.begin(), language.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); })) {
        throw BadRequest("language must be letters");
    }
    return language;
}

} // namespace

// Documents are served by the server itself: their addresses are the server's own public
// address followed by "game/settings" and "game/translations?language=" + the language.
void AddContentRoutes(Router& router, const Services& services) {
    router.Post("/game/getSettingsURL", [&](const RequestFields&) {
        return Reply::Text(services.publicUrl + "game/settings");
    });
    router.Get("/game/settings", [&](const RequestFields&) {
        return Reply::Json(services.settings.settingsDocument);
    });
    router.Post("/game/getTranslationsURL", [&](const RequestFields& fields) {
        return Reply::Text(services.publicUrl + "game/translations?language=" + LanguageOf(fields));
    });
    // A language without translations gets an empty document, so the game's download completes.
    router.Get("/game/translations", [&](const RequestFields& fields) {
        auto it = services.settings.translations.find(LanguageOf(fields));
        return Reply::Json(it == services.settings.translations.end() ? nlohmann::ordered_json::object() : it->second);
    });
    router.Get("/Time/GetTime", [&](const RequestFields&) {
        return Reply::Text(std::to_string(services.clock()));
    });
    router.Post("/policy/getUrl", [&](const RequestFields&) {
        const std::string& configured = services.settings.policyUrl;
        return Reply::Text(configured.empty() ? services.publicUrl + "policy/policyOneStep" : configured);
    });
    router.Get("/policy/policyOneStep", [&](const RequestFields&) {
        return Reply{200, services.settings.policyPage, "text/html; charset=utf-8"};
    });
    // An image the settings file does not name has the empty address.
    router.Get("/CrosspromoContainer/ImagePath", [&](const RequestFields& fields) {
        const auto& images = services.settings.crosspromoImages;
        auto it = images.find(fields.Text("filePath", Limits::pathBytes));
        return Reply::Json(it == images.end() ? std::string() : it->second);
    });
}

} // namespace Tools::GameServer
