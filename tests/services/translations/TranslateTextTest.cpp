/*
 * Checks that labels show translated text, follow a language change and apply their case
 * transformation. The fixture writes built-in English texts to a temporary data folder and scripts
 * a server that answers first with a document's address and then, for Polish, with the document
 * itself. Labels are made through one helper and read back from their Text component, at once or
 * after some frames. The last test needs no runtime and calls the transformation directly.
 */
#include "services/translations/TranslateText.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/model/TwoStepsModelDownloader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslationsManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/services/support/ServicesRuntime.h"

#include <gtest/gtest.h>

using namespace Common::Managers;
using Common::Connection::SystemLanguage;
using Mode = TranslateText::TransformationMode;

namespace {

// The game server hands out one document per language, named after it.
Engine::HttpResponse AnswerByLanguage(const Engine::HttpRequest& request) {
    const std::string marker = "language=";
    const size_t at = request.body.find(marker);
    // Other addresses, or a body without a language, get a 404, so a wrong request shows up as a
    // missing translation.
    if (request.url != ServicesTesting::serverUrl + "game/getTranslationsURL" || at == std::string::npos) {
        return Testing::FakeHttpClient::Reply("", 404);
    }
    // For "language=Polish&x=1" the match is at 0 and the '&' at 15, so 15 - 0 - 9 = 6 characters
    // are taken. With no '&' after it, end is npos and substr stops at the end of the body.
    const size_t end = request.body.find('&', at);
    return Testing::FakeHttpClient::Reply("http://translations.test/" +
                                          request.body.substr(at + marker.size(), end - at - marker.size()));
}

class TranslateTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This value is static and outlives a test, so it is cleared here and in TearDown to keep
        // one test's language out of the next.
        Common::Connection::TwoStepsModelDownloader::languageToDownload.reset();
        // The file has to exist before the managers load, since it supplies the built-in texts the
        // labels fall back on.
        ServicesTesting::WriteResource(data.path(), "Game/translations.json",
                                       R"({"strings": {"menu.title": "Main menu", "menu.play": "Play"},
                                           "ints": {}, "floats": {}, "bools": {}})");
        runtime = std::make_unique<ServicesTesting::ServicesRuntime>(data.path());
        runtime->http->SetHandler(AnswerByLanguage);
        runtime->http->SetReply("http://translations.test/Polish",
                                Testing::FakeHttpClient::Reply(R"({"menu.title": "Menu główne"})"));
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            CoreTesting::AddManager<ConnectionInfoManager>(root)->gameName = "crystals";
            translations = CoreTesting::AddManager<TranslationsManager>(root);
        });
        runtime->test.Frames(3); // English has no document: that download never finishes
    }
    void TearDown() override { Common::Connection::TwoStepsModelDownloader::languageToDownload.reset(); }

    static Engine::Text* Label(const std::string& key, const std::string& defaultText, Mode mode,
                               TranslateText** component = nullptr) {
        Engine::GameObject* object = Engine::CreateUIObject(key);
        // The Text is added first, so that it is already on the object when TranslateText is added
        // beside it.
        auto* text = object->AddComponent<Engine::Text>();
        TranslateText* label = TranslateText::Add(object, key, defaultText, mode);
        if (component) {
            *component = label;
        }
        return text;
    }

    // Declared before the runtime and so destroyed after it: the folder outlives the runtime that
    // uses it.
    Testing::TempFolder data;
    std::unique_ptr<ServicesTesting::ServicesRuntime> runtime;
    TranslationsManager* translations = nullptr;
};

TEST_F(TranslateTextTest, LabelsFollowALanguageChangeAndAMissingKeyShowsItsDefaultText) {
    Engine::Text* title = Label("menu.title", "MENU", Mode::TO_UPPER);
    Engine::Text* play = Label("menu.play", "PLAY", Mode::UNTOUCHED);
    Engine::Text* missing = Label("menu.none", "Fallback", Mode::UNTOUCHED);
    // No frame has run since the labels were made, so a label must set its text as soon as it is
    // added.
    EXPECT_EQ(title->text, "MAIN MENU");
    EXPECT_EQ(missing->text, "Fallback");

    translations->UpdateCurrentLanguage(SystemLanguage::Polish);
    // A label made during the download shows what the model holds now, then follows it.
    Engine::Text* late = Label("menu.title", "MENU", Mode::UNTOUCHED);
    EXPECT_EQ(late->text, "Main menu");
    // The change takes two requests, one for the address and one for the document, and these
    // frames let both finish.
    runtime->test.Frames(5);
    // The label's mode is applied to the new text too, including the letters outside ASCII.
    EXPECT_EQ(title->text, "MENU GŁÓWNE");
    EXPECT_EQ(late->text, "Menu główne");
    EXPECT_EQ(play->text, "Play"); // the built-in text where the language has none
    EXPECT_EQ(missing->text, "Fallback");
}

std::string Exclaim(std::string text) {
    return text + "!";
}

TEST_F(TranslateTextTest, TheDefaultTextPassesThroughTheVisitorsAndTheTransformation) {
    TranslateText* component = nullptr;
    // The key is in no model, so the default text is what reaches the visitor and the
    // transformation.
    Engine::Text* text = Label("no.such.key", "well done. next round", Mode::FIRST_LETTER_UPPER, &component);
    component->AddVisitor(TranslateText::OnVisitText::FromFunction(Exclaim));
    runtime->test.Frame();
    EXPECT_EQ(text->text, "Well done. Next round!");

    // This is a new wrapper around the same function, so removal has to match visitors by the
    // function they hold and not by object.
    component->RemoveVisitor(TranslateText::OnVisitText::FromFunction(Exclaim));
    component->transformation = Mode::TO_UPPER;
    runtime->test.Frame();
    EXPECT_EQ(text->text, "WELL DONE. NEXT ROUND");

    component->translationKey = "menu.play";
    component->ForceRefresh();
    runtime->test.Frame();
    // The new key gives "Play", and TO_UPPER, set earlier, still applies.
    EXPECT_EQ(text->text, "PLAY");
}

TEST(TranslateTextTransformTest, EachModeChangesCaseAsLabelsShowIt) {
    struct Case {
        Mode mode;
        const char* text;
        const char* shown;
    };
    // FIRST_LETTER_UPPER lowers the rest and starts a new sentence after '.', '!' or '?' only when
    // a space follows: "NO.SPACE" becomes "No.space". Empty text and text ending in a mark or a
    // space cover the ends of the string.
    for (const Case& c : {
             Case{Mode::UNTOUCHED, "mIxEd", "mIxEd"},
             Case{Mode::TO_UPPER, "zażółć gęślą", "ZAŻÓŁĆ GĘŚLĄ"},
             Case{Mode::TO_LOWER, "ZAŻÓŁĆ GĘŚLĄ", "zażółć gęślą"},
             Case{Mode::TO_TITLE_CASE, "eNGLISH text", "English Text"},
             Case{Mode::FIRST_LETTER_UPPER, "", ""},
             Case{Mode::FIRST_LETTER_UPPER, "YOU WON. WELL PLAYED! AGAIN? YES",
                  "You won. Well played! Again? Yes"},
             Case{Mode::FIRST_LETTER_UPPER, "ŻÓŁW. ĆMA", "Żółw. Ćma"},
             Case{Mode::FIRST_LETTER_UPPER, "THE END.", "The end."},
             Case{Mode::FIRST_LETTER_UPPER, "WAIT. ", "Wait. "},
             Case{Mode::FIRST_LETTER_UPPER, "NO.SPACE", "No.space"},
         }) {
        EXPECT_EQ(TranslateText::Transform(c.text, c.mode), c.shown) << c.text;
    }
}

} // namespace
