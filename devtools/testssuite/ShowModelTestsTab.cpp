/*
 * Draws two filter fields and a text dump of the settings model. Each draw compares the fields
 * with their last seen values; a change sets a deadline, and the first draw at or after it asks
 * the model for a new dump with the split filters. Between dumps the stored text is drawn again.
 */
#include "devtools/testssuite/ShowModelTestsTab.h"

#include "core/managers/Manager.h"
#include "core/model/AbstractModelManager.h"
#include "engine/gui/DevGui.h"
#include "engine/time/Time.h"

#include <cctype>

namespace Common::Utils::TestsSuite {
namespace Gui = Engine::DevGui;

std::optional<std::vector<std::string>> ShowModelTestsTab::SplitStringBy(const std::string& filter) {
    std::string compact;
    for (char c : filter) {
        // The cast matters because isspace is undefined for negative char values, which bytes
        // outside ASCII can have.
        if (!std::isspace(static_cast<unsigned char>(c))) {
            compact += c;
        }
    }
    std::vector<std::string> entries;
    size_t start = 0;
    while (true) {
        const size_t end = compact.find(';', start);
        entries.push_back(compact.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    // "a;b;" splits into "a", "b" and an empty entry that becomes NoMatch. A filter of white space
    // alone counts as empty here.
    if (entries.size() == 1 && entries.front().empty()) {
        return std::nullopt;
    }
    if (entries.back().empty()) {
        entries.back() = NoMatch;
    }
    return entries;
}

void ShowModelTestsTab::OnContentGUI() {
    Gui::BeginRow();
    Gui::Label("Forbidden", 150);
    Gui::TextField("Forbidden", forbidden);
    Gui::EndRow();
    Gui::BeginRow();
    Gui::Label("Allowed", 150);
    Gui::TextField("Allowed", allowed);
    Gui::EndRow();
    auto* model = Common::Managers::Manager::Get<Common::Managers::AbstractModelManager>();
    // Returning before the comparison leaves edits pending until a model exists.
    if (!model) {
        return;
    }
    const double now = Engine::Time::realtimeSinceStartupAsDouble();
    if (forbidden != prevForbidden || allowed != prevAllowed) {
        prevForbidden = forbidden;
        prevAllowed = allowed;
        // Each edit moves the deadline: edits at 10.0 s and 10.8 s lead to one dump, at 12.3 s.
        // With untouched filters the first dump is immediate, as refresh starts true and prevTime
        // in the past.
        prevTime = now + RefreshDelaySeconds;
        refresh = true;
    }
    if (refresh && now >= prevTime) {
        prevString = model->ToString(GetForbiddens(), GetAllowed());
        refresh = false;
    }
    Gui::Label(prevString);
}

} // namespace Common::Utils::TestsSuite
