#pragma once

#include <string>
#include <string_view>

namespace Common::Connection {

// The device languages, in value order.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

// The language's name as written in the enumeration ("SerboCroatian").
std::string SystemLanguageName(SystemLanguage language);
// The language of that name (exact), Unknown for any other text.
SystemLanguage SystemLanguageFromName(std::string_view name);
// The device's language (the platform's language name), Unknown when it is none of the above.
SystemLanguage DeviceSystemLanguage();

} // namespace Common::Connection
