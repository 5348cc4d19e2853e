/*
 * Drives the nickname popup as a player would: the fixture opens it over a home state, the tests
 * type into its input field and press OK, then look at the stored nickname and the current state.
 * The nickname lives in a small manager defined here, which the popup reads when it opens and
 * writes on confirmation. Validation is also called directly for entries that must be refused.
 */
#include "ui/menu/ChangeNicknameState.h"

#include "core/managers/Manager.h"
#include "economy/playerinfo/INicknameHolder.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"
#include "tests/ui/popups/PopupsScene.h"

#include <gtest/gtest.h>

namespace {

using MainMenu::ChangeNicknameState;

// Keeps the nickname as the match coordinator does.
class Nicknames : public Common::Managers::Manager, public INicknameHolder {
public:
    // Mixed case, so the tests can see where the popup turns it into capitals.
    std::string nickname = "Kestrel";
    std::string PlayerNickname() const override { return nickname; }
    void SetPlayerNickname(const std::string& value) override { nickname = value; }
    std::string OpponentNickname() const override { return {}; }

protected:
    void Init() override {}
};

class ChangeNicknameTest : public ::testing::Test {
protected:
    ChangeNicknameTest() {
        // Registered before the state is pushed, because opening the popup builds its view from
        // this template.
        Engine::Resources::RegisterPrefab(ChangeNicknameState::viewTemplate, MainMenu::BuildChangeNicknameStateView);
        machine = PopupsTesting::LoadPopups([&](Engine::GameObject* managers, Engine::GameObject* states) {
            nicknames = CoreTesting::AddManager<Nicknames>(managers);
            CoreTesting::AddManager<PlayerInfoManager>(managers);
            popup = CoreTesting::AddManager<ChangeNicknameState>(states);
        });
        test.Frame();
        machine->PushState<ChangeNicknameState>();
        test.Frame();
    }
    // Looked up on every call, since a test may close the popup and open it again.
    Engine::InputField* Input() { return popup->connector()->NicknameInput(); }
    void Ok() {
        popup->connector()->OkButton()->onClick.Invoke();
        test.Frame();
    }

    Testing::TestRuntime test;
    Common::Managers::StateMachineManager* machine = nullptr;
    Nicknames* nicknames = nullptr;
    ChangeNicknameState* popup = nullptr;
};

// Capitals are applied while typing, but the outer spaces stay until OK: "  swift falcon " shows
// as "  SWIFT FALCON " and is stored as "SWIFT FALCON".
TEST_F(ChangeNicknameTest, TheEntryIsUpperCasedTrimmedAndStored) {
    EXPECT_EQ(Input()->text(), "KESTREL");
    Input()->SetText("  swift falcon ");
    EXPECT_EQ(Input()->text(), "  SWIFT FALCON ");
    Ok();
    EXPECT_EQ(nicknames->nickname, "SWIFT FALCON");
    EXPECT_TRUE(machine->IsCurrentStateA<PopupsTesting::Home>());
}

// The nickname a first start makes is the game's prefix and the device's id: opening the popup and
// confirming it unchanged must not cut it.
TEST_F(ChangeNicknameTest, ALongNicknameConfirmedUnchangedIsKeptWhole) {
    // The fixture has already opened the popup with the short name, so it is closed and pushed
    // again to pick up the long one.
    machine->PopState();
    test.Frame();
    nicknames->nickname = "ZEVIDUVOREZA_5C5C5C5C5C5C5C5C5C5C5C5C";
    machine->PushState<ChangeNicknameState>();
    test.Frame();
    EXPECT_EQ(Input()->text(), nicknames->nickname);
    Ok();
    EXPECT_EQ(nicknames->nickname, "ZEVIDUVOREZA_5C5C5C5C5C5C5C5C5C5C5C5C");
}

TEST_F(ChangeNicknameTest, AnEmptyOrBannedEntryKeepsTheOldNickname) {
    // Banned words are matched inside longer entries and regardless of case, so a harmless name
    // that contains one is refused too. The fallback is the old nickname in capitals.
    for (const char* entry : {"   ", "Dickens", "xXSHITXx", "hitler99"}) {
        EXPECT_EQ(popup->ValidateNicknameInput(entry), "KESTREL") << entry;
    }
    EXPECT_EQ(popup->ValidateNicknameInput("Nice one"), "NICE ONE");
    // Pins the length of the list; adding or removing a word means changing this number.
    EXPECT_EQ(ChangeNicknameState::profanities().size(), 10u);
    Input()->SetText("stalinist");
    Ok();
    // The stored value changes from "Kestrel" to "KESTREL": a refused entry still writes the old
    // name back in capitals.
    EXPECT_EQ(nicknames->nickname, "KESTREL");
    EXPECT_TRUE(machine->IsCurrentStateA<PopupsTesting::Home>()); // it closes all the same
}

} // namespace
