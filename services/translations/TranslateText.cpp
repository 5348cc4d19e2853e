/*
 * Computes a label's text and writes it to the Text component beside it. Changes to the visitors
 * only mark the text dirty; Update turns that mark, or the end of a download, into one
 * ShowTranslation call. ShowTranslation takes the translation or the default, runs the visitors,
 * applies the case mode and hands the result to SetText.
 */
#include "services/translations/TranslateText.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslationsManager.h"
#include "utilities/extensions/StringExtensions.h"
#include "utilities/extensions/Utf8.h"

#include <algorithm>

namespace Common::Managers {

namespace {

bool IsSentenceMark(char32_t c) {
    return c == U'.' || c == U'?' || c == U'!';
}

// Decodes to whole characters first, so that looking two places ahead counts characters and not
// bytes. For example "hELLO. wORLD" becomes "Hello. World".
std::string FirstLetterUpper(const std::string& text) {
    std::vector<char32_t> characters;
    for (size_t at = 0; at < text.size();) {
        const Utf8::Decoded decoded = Utf8::DecodeAt(text, at);
        characters.push_back(decoded.code);
        at += decoded.length;
    }
    std::string result;
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        if (i == 0) {
            Utf8::Append(Utf8::ToUpper(c), result);
        } else if (IsSentenceMark(c) && i + 2 < characters.size() && characters[i + 1] == U' ') {
            Utf8::Append(c, result);
            Utf8::Append(U' ', result);
            Utf8::Append(Utf8::ToUpper(characters[i + 2]), result);
            // Together with the loop's own step this passes the mark, the space and the letter. A
            // mark with fewer than two characters after it takes the last branch, which leaves it
            // as it is.
            i += 2;
        } else {
            Utf8::Append(Utf8::ToLower(c), result);
        }
    }
    return result;
}

} // namespace

std::string TranslateText::Transform(const std::string& text, TransformationMode mode) {
    switch (mode) {
    case TransformationMode::TO_UPPER:
        return Utf8::ToUpper(text);
    case TransformationMode::TO_LOWER:
        return Utf8::ToLower(text);
    case TransformationMode::TO_TITLE_CASE:
        return StringExtensions::ToTitleCase(text);
    case TransformationMode::FIRST_LETTER_UPPER:
        return FirstLetterUpper(text);
    case TransformationMode::UNTOUCHED:
        break;
    }
    return text;
}

TranslateText* TranslateText::Add(Engine::GameObject* object, std::string key, std::string defaultText,
                                  TransformationMode transformation) {
    auto* label = object->AddComponent<TranslateText>();
    label->translationKey = std::move(key);
    label->defaultText = std::move(defaultText);
    label->transformation = transformation;
    // The key, default and case mode can be set only once the component exists, so the text has to
    // be shown after them.
    label->ShowTranslation();
    return label;
}

void TranslateText::AddVisitor(const OnVisitText& visitor) {
    onVisitTexts.push_back(visitor);
    textDirty = true;
}

void TranslateText::RemoveVisitor(const OnVisitText& visitor) {
    // Removes every equal entry, so a visitor added twice is gone after one call.
    std::erase(onVisitTexts, visitor);
    textDirty = true;
}

void TranslateText::ClearVisitors() {
    onVisitTexts.clear();
    textDirty = true;
}

void TranslateText::Awake() {
    translationsManager = Manager::Get<TranslationsManager>();
    ShowTranslation();
}

void TranslateText::Update() {
    const TranslationsManager* translations = Translations();
    // Without a service this is false, and a missing service counts as nothing to wait for. The
    // flag below remembers that a download was seen, so the text is refreshed once when it ends
    // and not on every later frame.
    const bool downloading = translations && !translations->translationsDownloaded();
    if (!waitsToBeConnected && downloading) {
        waitsToBeConnected = true;
    } else if (waitsToBeConnected && !downloading) {
        textDirty = true;
        waitsToBeConnected = false;
    }
    if (textDirty) {
        // Cleared before showing, so a visitor that asks for a refresh during the call gets it in
        // the next Update.
        textDirty = false;
        ShowTranslation();
    }
}

TranslationsManager* TranslateText::Translations() {
    if (!translationsManager) {
        // A label made before the services were built finds them once they are.
        translationsManager = Manager::Get<TranslationsManager>();
    }
    return translationsManager.Get();
}

void TranslateText::ShowTranslation() {
    const TranslationsManager* translations = Translations();
    // With "" as fallback, a missing service, an unknown key and an empty translation all lead to
    // defaultText. That default does not pass through GetText, so AllUpper has no effect on it.
    std::string text = translations ? translations->GetText(translationKey, "") : std::string();
    if (text.empty()) {
        text = defaultText;
    }
    for (const OnVisitText& visitor : onVisitTexts) {
        if (visitor) {
            text = visitor(std::move(text));
        }
    }
    // The case mode comes last, so text put in by visitors is transformed as well.
    SetText(Transform(text, transformation));
}

void TranslateText::SetText(const std::string& text) {
    if (!foundTextComponent) {
        foundTextComponent = GetComponent<Engine::Text>();
    }
    if (Engine::Text* label = foundTextComponent.Get()) {
        label->text = text;
    }
}

} // namespace Common::Managers
