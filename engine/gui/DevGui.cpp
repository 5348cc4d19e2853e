/*
 * Lays out and draws developer screens through ImGui. A drawing call opens a Scope, which asks
 * DevGuiContext::Use whether a GUI pass is running and switches ImGui to the developer context
 * until the call returns. A Layout kept per runtime holds the stack of open groups: Begin calls
 * push, and the matching End calls pop, innermost first. Buttons, labels and text fields take
 * their place in the innermost group, then are recorded in the context, whose list FindItem
 * searches once the frame has finished.
 */
#include "engine/gui/DevGui.h"

#include "engine/device/Application.h"
#include "engine/gui/DevGuiContext.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cfloat>
#include <imgui.h>
#include <string_view>

namespace Engine::DevGui {
namespace {

// One open group of items: a window, a row or a column.
struct Group {
    bool horizontal = false;
    int items = 0;
    // For rows and columns PopGroup draws the frame from this; areas deal with their box when they
    // begin.
    bool boxed = false;
    // Ended with ImGui::End (a window of its own) or ImGui::EndChild (a child window).
    enum class Kind { Window, Child, Group } kind = Kind::Group;
};

struct Layout {
    int64_t frame = -1;
    std::vector<Group> groups;
    // Number for the next button without an id; buttons with an id do not advance it.
    int ordinal = 0;
};

// Makes the developer interface's context current for one call and brings the previous back.
class Scope {
public:
    Scope() : context_(DevGuiContext::Get()) {
        // Use may begin the frame, and it restores the context it found, so the switch below comes
        // after it. When it answers false nothing is switched, and the destructor leaves ImGui
        // alone.
        active_ = context_.Use();
        if (!active_) {
            return;
        }
        previous_ = ImGui::GetCurrentContext();
        ImGui::SetCurrentContext(context_.context());
        Layout& layout = Runtime::Current().Local<Layout>();
        const int64_t frame = Runtime::Current().timer().frameCount();
        // The first call of a new frame drops groups of an earlier one and restarts button
        // numbering, so an unchanged screen gets the same numbers again.
        if (layout.frame != frame) {
            layout = Layout{frame, {}, 0};
        }
    }
    ~Scope() {
        if (active_) {
            ImGui::SetCurrentContext(previous_);
        }
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    bool active() const { return active_; }
    DevGuiContext& context() { return context_; }
    Layout& layout() { return Runtime::Current().Local<Layout>(); }

private:
    DevGuiContext& context_;
    bool active_ = false;
    ImGuiContext* previous_ = nullptr;
};

constexpr ImGuiWindowFlags AreaFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoBringToFrontOnFocus;

// Items of a row go side by side.
void BeforeItem(Layout& layout) {
    // Has to run before the item is submitted, since SameLine moves the cursor for what comes
    // next. In a row of three it is called before the second and third; before the first it would
    // pull the row up beside the preceding item.
    if (layout.groups.empty()) {
        return;
    }
    Group& group = layout.groups.back();
    if (group.horizontal && group.items > 0) {
        ImGui::SameLine();
    }
    ++group.items;
}

float FontSize(const TextStyle& style) {
    return style.size > 0 ? style.size : CurrentSkin().fontSize;
}

ImU32 TextColor(const TextStyle& style) {
    return style.color ? style.color->ToABGR() : IM_COL32_WHITE;
}

// The last item's rectangle in the engine's screen coordinates.
Rect LastItemOnScreen() {
    // ImGui measures from the top: on a screen 600 high, an item from y 100 to 130 becomes y 470
    // with height 30.
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    const float height = ImGui::GetIO().DisplaySize.y;
    return Rect(min.x, height - max.y, max.x - min.x, max.y - min.y);
}

// Reads the state of ImGui's last submitted item, so it must be called before another one is
// submitted.
void RecordLast(Scope& scope, Item::Kind kind, const std::string& text) {
    scope.context().Record(Item{kind, text, LastItemOnScreen(), ImGui::IsItemVisible()});
}

// Text drawn into a rectangle, clipped to it; `text` is drawn as it is (no ImGui markup).
void DrawText(ImFont* font, float size, ImU32 color, const ImVec2& min, const ImVec2& max, std::string_view text,
              bool alignLeft, float padding, float wrapWidth) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    const ImVec2 textSize = font->CalcTextSizeA(size, FLT_MAX, wrapWidth, begin, end);
    ImVec2 at(alignLeft ? min.x + padding : (min.x + max.x - textSize.x) * 0.5f, (min.y + max.y - textSize.y) * 0.5f);
    // Text that is too wide keeps its beginning: 160 pixels centred between 10 and 110 would start
    // at -20, and start at 10 instead.
    at.x = std::max(at.x, min.x);
    const ImVec4 clip(min.x, min.y, max.x, max.y);
    ImGui::GetWindowDrawList()->AddText(font, size, at, color, begin, end, wrapWidth, &clip);
}

// InputText calls this when the edited string changes length. The resize may move the characters,
// so ImGui is handed the new buffer; otherwise it would go on using the old one.
int ResizeString(ImGuiInputTextCallbackData* data) {
    if (data->EventFlag == ImGuiInputTextFlags_CallbackResize) {
        auto* text = static_cast<std::string*>(data->UserData);
        text->resize(static_cast<size_t>(data->BufTextLen));
        data->Buf = text->data();
    }
    return 0;
}

// Closes the innermost group if it is of the expected kind. On a mismatch the stack and ImGui stay
// as they are, because each ImGui Begin needs its own End function.
void PopGroup(Layout& layout, Group::Kind expected) {
    if (layout.groups.empty() || layout.groups.back().kind != expected) {
        Log::Error("DevGui: an End call does not match the open group");
        return;
    }
    Group group = layout.groups.back();
    layout.groups.pop_back();
    switch (group.kind) {
    case Group::Kind::Window:
        ImGui::End();
        break;
    case Group::Kind::Child:
        ImGui::EndChild();
        break;
    case Group::Kind::Group:
        ImGui::EndGroup();
        if (group.boxed) {
            // Just under half the spacing, so that frames of neighbours stay apart: a spacing of 8
            // gives a margin of 3, which leaves 2 pixels between two frames.
            const float margin = ImGui::GetStyle().ItemSpacing.x * 0.5f - 1;
            const ImVec2 min = ImGui::GetItemRectMin();
            const ImVec2 max = ImGui::GetItemRectMax();
            ImGui::GetWindowDrawList()->AddRect(ImVec2(min.x - margin, min.y - margin),
                                                ImVec2(max.x + margin, max.y + margin),
                                                ImGui::GetColorU32(ImGuiCol_Border), 3);
        }
        break;
    }
}

} // namespace

void Detail::CloseOpenGroups() {
    Layout& layout = Runtime::Current().Local<Layout>();
    if (layout.frame != Runtime::Current().timer().frameCount() || layout.groups.empty()) {
        return;
    }
    Log::Error("DevGui: " + std::to_string(layout.groups.size()) + " group(s) left open by the GUI pass");
    while (!layout.groups.empty()) {
        // Asking for the group's own kind makes PopGroup match, so each turn removes one group and
        // the loop ends.
        const Group::Kind kind = layout.groups.back().kind;
        PopGroup(layout, kind);
    }
}

// Works outside a GUI pass too. A changed fontSize counts from the next call, a changed
// scrollbarWidth only when a frame next begins.
Skin& CurrentSkin() {
    return DevGuiContext::Get().skin();
}

bool InPass() {
    return Runtime::Exists() && Runtime::Current().inGuiPass();
}

void BeginArea(const std::string& id, const Rect& rect, bool boxed) {
    Scope scope;
    if (!scope.active()) {
        return;
    }
    Layout& layout = scope.layout();
    const ImVec2 size(std::max(rect.width, 1.0f), std::max(rect.height, 1.0f));
    // Only the outermost area is a window of its own; inside another group it becomes a child
    // window. EndArea relies on this.
    if (layout.groups.empty()) {
        ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y));
        ImGui::SetNextWindowSize(size);
        ImGui::Begin(id.c_str(), nullptr, AreaFlags | (boxed ? 0 : ImGuiWindowFlags_NoBackground));
        layout.groups.push_back(Group{false, 0, boxed, Group::Kind::Window});
    } else {
        // Placed in screen pixels, not relative to the enclosing area, and without BeforeItem, so
        // it does not count as an item of the enclosing group.
        ImGui::SetCursorScreenPos(ImVec2(rect.x, rect.y));
        if (boxed) {
            // Child windows are filled with ChildBg, which the dark style leaves transparent; the
            // colour is lent for this one BeginChild.
            ImGui::PushStyleColor(ImGuiCol_ChildBg, ImGui::GetStyleColorVec4(ImGuiCol_FrameBg));
        }
        // An area clips what does not fit; only scroll views scroll.
        ImGui::BeginChild(id.c_str(), size, boxed,
                          ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar |
                              ImGuiWindowFlags_NoScrollWithMouse);
        if (boxed) {
            ImGui::PopStyleColor();
        }
        layout.groups.push_back(Group{false, 0, boxed, Group::Kind::Child});
    }
}

void EndArea() {
    Scope scope;
    if (scope.active()) {
        Layout& layout = scope.layout();
        // A window is pushed only onto an empty stack, so it can only be the last group left. With
        // a row still open, Child is expected and PopGroup reports the mismatch.
        PopGroup(layout, layout.groups.size() == 1 ? Group::Kind::Window : Group::Kind::Child);
    }
}

void BeginRow(bool boxed) {
    Scope scope;
    if (!scope.active()) {
        return;
    }
    // The row is counted as an item of the enclosing group while that is still on top; its own
    // count then starts at 0.
    BeforeItem(scope.layout());
    ImGui::BeginGroup();
    scope.layout().groups.push_back(Group{true, 0, boxed, Group::Kind::Group});
}

void EndRow() {
    Scope scope;
    if (scope.active()) {
        PopGroup(scope.layout(), Group::Kind::Group);
    }
}

void BeginColumn(bool boxed) {
    Scope scope;
    if (!scope.active()) {
        return;
    }
    BeforeItem(scope.layout());
    ImGui::BeginGroup();
    scope.layout().groups.push_back(Group{false, 0, boxed, Group::Kind::Group});
}

void EndColumn() {
    Scope scope;
    if (scope.active()) {
        PopGroup(scope.layout(), Group::Kind::Group);
    }
}

void BeginScrollView(const std::string& id, float reserveBelow) {
    Scope scope;
    if (!scope.active()) {
        return;
    }
    BeforeItem(scope.layout());
    // A negative height means what is left but that many pixels: with 300 left and 40 reserved,
    // the view is 260 high.
    ImGui::BeginChild(id.c_str(), ImVec2(0, -std::max(reserveBelow, 1.0f)), false,
                      ImGuiWindowFlags_NoSavedSettings);
    scope.layout().groups.push_back(Group{false, 0, false, Group::Kind::Child});
}

void EndScrollView() {
    Scope scope;
    if (scope.active()) {
        PopGroup(scope.layout(), Group::Kind::Child);
    }
}

void Space(float pixels) {
    Scope scope;
    if (!scope.active()) {
        return;
    }
    Layout& layout = scope.layout();
    const bool horizontal = !layout.groups.empty() && layout.groups.back().horizontal;
    // The gap is an item too, so normal spacing is added on both sides: in a row with a spacing of
    // 8, Space(10) sets its neighbours 26 pixels apart.
    BeforeItem(layout);
    ImGui::Dummy(horizontal ? ImVec2(pixels, 1) : ImVec2(1, pixels));
}

float AvailableWidth() {
    Scope scope;
    if (!scope.active()) {
        return 0;
    }
    return ImGui::GetContentRegionAvail().x;
}

float ItemSpacing() {
    Scope scope;
    if (!scope.active()) {
        return 0;
    }
    return ImGui::GetStyle().ItemSpacing.x;
}

bool Button(const std::string& label, ItemSize size, const TextStyle& style, const std::string& id) {
    Scope scope;
    if (!scope.active()) {
        return false;
    }
    Layout& layout = scope.layout();
    BeforeItem(layout);
    ImFont* font = scope.context().font(style.bold);
    const float pixels = FontSize(style);
    const ImVec2 padding = ImGui::GetStyle().FramePadding;
    const ImVec2 text = font->CalcTextSizeA(pixels, FLT_MAX, 0, label.data(), label.data() + label.size());
    const float available = ImGui::GetContentRegionAvail().x;
    // A label 60 wide with padding 8 gets 76 when the width is 0. The height has no filling case:
    // anything not positive fits the text.
    const float width = size.width > 0 ? size.width : size.width < 0 ? available : text.x + 2 * padding.x;
    const float height = size.height > 0 ? size.height : text.y + 2 * padding.y;
    if (id.empty()) {
        // ImGui follows a held press by id across frames, so a new button earlier in the frame
        // shifts these numbers and the press changes hands.
        ImGui::PushID(layout.ordinal++);
    } else {
        ImGui::PushID(id.c_str());
    }
    const bool pressed = ImGui::InvisibleButton("##button", ImVec2(std::max(width, 1.0f), std::max(height, 1.0f)));
    const ImGuiCol colour = ImGui::IsItemActive()    ? ImGuiCol_ButtonActive
                            : ImGui::IsItemHovered() ? ImGuiCol_ButtonHovered
                                                     : ImGuiCol_Button;
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    if (ImGui::IsItemVisible()) {
        ImGui::GetWindowDrawList()->AddRectFilled(min, max, ImGui::GetColorU32(colour), ImGui::GetStyle().FrameRounding);
        DrawText(font, pixels, TextColor(style), min, max, label, style.alignLeft, padding.x, 0);
    }
    RecordLast(scope, Item::Kind::Button, label);
    ImGui::PopID();
    return pressed;
}

void Label(const std::string& text, float width, const TextStyle& style) {
    Scope scope;
    if (!scope.active()) {
        return;
    }
    BeforeItem(scope.layout());
    ImFont* font = scope.context().font(style.bold);
    const float pixels = FontSize(style);
    const float wrap = width > 0 ? width : std::max(ImGui::GetContentRegionAvail().x, 1.0f);
    const ImVec2 size = font->CalcTextSizeA(pixels, FLT_MAX, wrap, text.data(), text.data() + text.size());
    // A given width is reserved even for shorter text; otherwise the label is only as wide as its
    // wrapped text.
    ImGui::Dummy(ImVec2(width > 0 ? width : std::max(size.x, 1.0f), std::max(size.y, 1.0f)));
    if (ImGui::IsItemVisible()) {
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        const ImVec4 clip(min.x, min.y, max.x, max.y);
        ImGui::GetWindowDrawList()->AddText(font, pixels, min, TextColor(style), text.data(),
                                            text.data() + text.size(), wrap, &clip);
    }
    RecordLast(scope, Item::Kind::Label, text);
}

bool TextField(const std::string& id, std::string& text, float width) {
    Scope scope;
    if (!scope.active()) {
        return false;
    }
    BeforeItem(scope.layout());
    ImFont* font = scope.context().font(false);
    ImGui::PushFont(font);
    // Scales the font from its own size to the skin's, 20 / 32 = 0.625 for a font of 32 pixels.
    // The scale sticks to the window, so it is set back to 1 below.
    ImGui::SetWindowFontScale(CurrentSkin().fontSize / font->FontSize);
    ImGui::SetNextItemWidth(width > 0 ? width : std::max(ImGui::GetContentRegionAvail().x, 1.0f));
    const std::string name = "##" + id;
    // InputText edits the string's own storage; the 1 counts the terminating zero. Longer text
    // grows it through ResizeString.
    const bool changed = ImGui::InputText(name.c_str(), text.data(), text.capacity() + 1,
                                          ImGuiInputTextFlags_CallbackResize, ResizeString, &text);
    ImGui::SetWindowFontScale(1);
    ImGui::PopFont();
    RecordLast(scope, Item::Kind::TextField, id);
    return changed;
}

void OverlayBox(const Rect& rect, const std::string& text, const Color& background, const TextStyle& style) {
    Scope scope;
    if (!scope.active()) {
        return;
    }
    // Drawn straight into the foreground list, outside the layout, so it needs no open area and
    // moves no other item.
    ImDrawList* list = ImGui::GetForegroundDrawList();
    const ImVec2 min(rect.x, rect.y);
    const ImVec2 max(rect.x + rect.width, rect.y + rect.height);
    list->AddRectFilled(min, max, background.ToABGR());
    ImFont* font = scope.context().font(style.bold);
    const float pixels = FontSize(style);
    const ImVec2 size = font->CalcTextSizeA(pixels, FLT_MAX, rect.width, text.data(), text.data() + text.size());
    const ImVec2 at((min.x + max.x - size.x) * 0.5f, (min.y + max.y - size.y) * 0.5f);
    const ImVec4 clip(min.x, min.y, max.x, max.y);
    list->AddText(font, pixels, at, TextColor(style), text.data(), text.data() + text.size(), rect.width, &clip);
    const float height = ImGui::GetIO().DisplaySize.y;
    scope.context().Record(Item{Item::Kind::OverlayBox, text,
                                Rect(rect.x, height - rect.y - rect.height, rect.width, rect.height), true});
}

// During a pass this is still the previous frame's list. Finish replaces its contents, so
// references to items must not be kept across frames.
const std::vector<Item>& LastFrameItems() {
    return DevGuiContext::Get().lastFrameItems();
}

std::optional<Vector2> FindItem(Item::Kind kind, const std::string& text) {
    for (const Item& item : LastFrameItems()) {
        if (item.kind == kind && item.text == text && item.visible) {
            return item.screenRect.center();
        }
    }
    return std::nullopt;
}

} // namespace Engine::DevGui
