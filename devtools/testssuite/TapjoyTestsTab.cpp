/*
 * Draws buttons that open offerwall placements named after the current game state, plus one for a
 * typed name. OnContentGUI derives the base name through PlacementBase and shows the configured
 * keys through Masked, and each button hands its name to ShowPlacement, which needs the offerwall
 * manager to exist.
 */
#include "devtools/testssuite/TapjoyTestsTab.h"

#include "ads/networks/PerGameKey.h"
#include "ads/networks/TapjoyManager.h"
#include "core/states/StateMachineManager.h"
#include "engine/gui/DevGui.h"
#include "engine/log/Log.h"
#include "engine/object/Type.h"
#include "utilities/extensions/StringExtensions.h"

namespace Common::Utils::TestsSuite {
namespace Gui = Engine::DevGui;
using Common::Managers::Manager;

std::string TapjoyTestsTab::PlacementBase(const std::string& stateClassName) {
    std::string base = StringExtensions::ToTitleCase(stateClassName);
    // The search is case-sensitive and runs on the title-cased name, so it depends on the casing
    // ToTitleCase returns. Only the first "state" is cut out, its five letters, and a name without
    // it stays whole.
    if (const size_t at = base.find("state"); at != std::string::npos) {
        base.erase(at, 5);
    }
    return base;
}

std::string TapjoyTestsTab::Masked(const std::string& key) {
    if (key.empty()) {
        return "(none)";
    }
    // Shows enough to tell which key is configured without printing it in full: "abcdefgh" becomes
    // "abcd... (8 characters)".
    return key.substr(0, 4) + "... (" + std::to_string(key.size()) + " characters)";
}

void TapjoyTestsTab::ShowPlacement(const std::string& name) {
    auto* offerwall = Manager::Get<Common::Managers::TapjoyManager>();
    if (!offerwall) {
        Engine::Log::Warning("Tests suite: no offerwall manager to show \"" + name + "\" with");
        return;
    }
    // Defined at each press, just before showing, because the names are put together or typed
    // while the game runs.
    offerwall->DefinePlacement(name);
    Engine::Log::Info("SHOW PLACEMENT");
    offerwall->ShowPlacement(name);
}

void TapjoyTestsTab::OnContentGUI() {
    // Stays in use when there is no state machine manager. A manager without a current state ends
    // the panel early instead, so neither the keys nor the custom field are drawn.
    std::string base = "Common";
    if (auto* machine = Manager::Get<Common::Managers::StateMachineManager>()) {
        if (!machine->currentState()) {
            Gui::Label("No state enabled.");
            return;
        }
        base = PlacementBase(Engine::Type::OfObject(*machine->currentState()).Name());
    }
    Gui::Label("Android ID: " + Masked(Common::Managers::PerGameKey("tapjoy.android.sdkkey")));
    Gui::Label("iOS ID: " + Masked(Common::Managers::PerGameKey("tapjoy.ios.sdkkey")));
    Gui::Space(20);
    if (Gui::Button("Open Tapjoy Content:  " + base)) {
        ShowPlacement(base);
    }
    if (Gui::Button("Open Tapjoy Content:  " + base + "_nofloor")) {
        ShowPlacement(base + "_nofloor");
    }
    Gui::Space(20);
    Gui::BeginRow();
    Gui::Label("Custom Tapjoy Content");
    Gui::TextField("Custom", customContent, 300);
    Gui::Space(10);
    if (Gui::Button("Open It")) {
        // The typed name is used as it stands, without the shortening PlacementBase applies to
        // state names.
        ShowPlacement(customContent);
    }
    Gui::EndRow();
}

} // namespace Common::Utils::TestsSuite
