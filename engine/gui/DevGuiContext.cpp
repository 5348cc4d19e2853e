/*
 * Runs one ImGui frame for each engine frame whose GUI pass uses the developer interface. The
 * first Use in a pass calls Begin, which copies screen size, pointer and keys from the engine into
 * ImGui and starts the frame; the calls that follow record their items. Finish closes open groups,
 * renders, and turns the recorded items into the last frame's list. The frame numbers of the last
 * begin and finish keep each step to once a frame, and ImGui's previous context is put back after
 * each switch.
 */
#include "engine/gui/DevGuiContext.h"

#include "engine/device/Application.h"
#include "engine/gui/GuiFonts.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <imgui.h>
#include <memory>

namespace Engine {
namespace {

// Rasterised once at this size and scaled to every text size.
constexpr float DevGuiAtlasPixels = 32;

// A null pointer means that nothing has used the interface in this runtime yet; Find answers it
// without making a context.
struct Holder {
    std::unique_ptr<DevGuiContext> context;
};

// Makes a context current while it lives, then brings back the one before (the window's own
// context stays current outside the developer interface's calls).
class CurrentContext {
public:
    explicit CurrentContext(ImGuiContext* context) : previous_(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(context);
    }
    ~CurrentContext() { ImGui::SetCurrentContext(previous_); }
    CurrentContext(const CurrentContext&) = delete;
    CurrentContext& operator=(const CurrentContext&) = delete;

private:
    ImGuiContext* previous_;
};

// The keys a text field reads, indexed by their engine key code.
constexpr std::pair<ImGuiKey_, KeyCode> FieldKeys[] = {
    {ImGuiKey_Tab, KeyCode::Tab},           {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
    {ImGuiKey_RightArrow, KeyCode::RightArrow}, {ImGuiKey_UpArrow, KeyCode::UpArrow},
    {ImGuiKey_DownArrow, KeyCode::DownArrow}, {ImGuiKey_Home, KeyCode::Home},
    {ImGuiKey_End, KeyCode::End},           {ImGuiKey_Delete, KeyCode::Delete},
    {ImGuiKey_Backspace, KeyCode::Backspace}, {ImGuiKey_Enter, KeyCode::Return},
    {ImGuiKey_Escape, KeyCode::Escape},     {ImGuiKey_A, KeyCode::A},
    {ImGuiKey_C, KeyCode::C},               {ImGuiKey_V, KeyCode::V},
    {ImGuiKey_X, KeyCode::X},               {ImGuiKey_Y, KeyCode::Y},
    {ImGuiKey_Z, KeyCode::Z},
};

} // namespace

DevGuiContext::DevGuiContext() : runtime_(Runtime::Current()) {
    // CreateContext makes the new context current by itself when there is none, so the old one is
    // read first and put back at the end.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    for (const auto& [imguiKey, key] : FieldKeys) {
        // KeysDown is indexed by the engine's key codes here; this map tells ImGui where to look,
        // and Begin fills the same slots.
        io.KeyMap[imguiKey] = static_cast<int>(key);
    }
    // Added first, so that font() has an entry 0 to fall back on.
    io.Fonts->AddFontDefault();
    regular_ = AddUiFont(false, DevGuiAtlasPixels);
    bold_ = AddUiFont(true, DevGuiAtlasPixels);
    // Built at once, so that a run without a window lays text out as a window would.
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    ImGui::StyleColorsDark();
    ImGui::GetStyle().FramePadding = ImVec2(8, 6);
    ImGui::SetCurrentContext(previous);
    runtime_.AddSystem(this);
}

DevGuiContext::~DevGuiContext() {
    // The order matters: the runtime lets go of this system first, then onDestroy runs while the
    // ImGui context still exists, and only then is that destroyed.
    runtime_.RemoveSystem(this);
    if (onDestroy) {
        onDestroy();
    }
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::DestroyContext(context_);
    // If the destroyed context was the current one, restoring it would leave ImGui with a dangling
    // pointer.
    if (previous != context_) {
        ImGui::SetCurrentContext(previous);
    }
}

DevGuiContext& DevGuiContext::Get() {
    Holder& holder = Runtime::Current().Local<Holder>();
    if (!holder.context) {
        holder.context = std::make_unique<DevGuiContext>();
    }
    return *holder.context;
}

DevGuiContext* DevGuiContext::Find() {
    if (!Runtime::Exists()) {
        return nullptr;
    }
    return Runtime::Current().Local<Holder>().context.get();
}

ImFont* DevGuiContext::font(bool bold) const {
    ImFont* chosen = bold ? bold_ : regular_;
    if (!chosen) {
        chosen = regular_;
    }
    if (!chosen) {
        CurrentContext current(context_);
        chosen = ImGui::GetIO().Fonts->Fonts[0];
    }
    return chosen;
}

bool DevGuiContext::Use() {
    if (!runtime_.inGuiPass()) {
        return false;
    }
    if (begunFrame_ != runtime_.timer().frameCount()) {
        Begin();
    }
    return true;
}

void DevGuiContext::Begin() {
    begunFrame_ = runtime_.timer().frameCount();
    items_.clear();
    CurrentContext current(context_);
    ImGuiIO& io = ImGui::GetIO();
    const float height = static_cast<float>(Application::screenHeight());
    io.DisplaySize = ImVec2(static_cast<float>(Application::screenWidth()), height);
    io.DisplayFramebufferScale = ImVec2(framebufferScale, framebufferScale);
    // ImGui needs a time step above zero, even in a frame where no time has passed.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    // The first finger is the pointer, else the mouse.
    Vector2 pointer;
    bool down = false;
    const std::vector<Touch>& touches = Input::touches();
    if (!touches.empty()) {
        pointer = touches.front().position;
        // A finger being lifted still gives its position but counts as released, so ImGui sees the
        // release over the button and reports the press.
        down = touches.front().phase != TouchPhase::Ended && touches.front().phase != TouchPhase::Canceled;
    } else {
        const Vector3 mouse = Input::mousePosition();
        pointer = {mouse.x, mouse.y};
        down = Input::GetMouseButton(0);
    }
    io.MousePos = ImVec2(pointer.x, height - pointer.y);
    io.MouseDown[0] = down;
    io.MouseDown[1] = Input::GetMouseButton(1);
    io.MouseWheel = Input::mouseScrollDelta();
    for (const auto& [imguiKey, key] : FieldKeys) {
        io.KeysDown[static_cast<int>(key)] = Input::GetKey(key);
    }
    io.KeyCtrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    io.KeyShift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    io.KeyAlt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    std::string typed;
    for (char c : Input::inputString()) {
        // Both already reach ImGui as keys through FieldKeys, so they are not typed as characters
        // as well.
        if (c != '\b' && c != '\n') {
            typed += c;
        }
    }
    if (!typed.empty()) {
        io.AddInputCharactersUTF8(typed.c_str());
    }
    ImGui::GetStyle().ScrollbarSize = skin_.scrollbarWidth;
    ImGui::NewFrame();
}

void DevGuiContext::Gui() {
    if (!Finish()) {
        // Otherwise FindItem would go on finding the items of an earlier frame.
        lastItems_.clear();
    }
}

ImDrawData* DevGuiContext::Finish() {
    const int64_t frame = runtime_.timer().frameCount();
    if (begunFrame_ != frame) {
        return nullptr;
    }
    // A second call in the same frame skips this and answers the same draw data, without replacing
    // the item list by an empty one.
    if (finishedFrame_ != frame) {
        finishedFrame_ = frame;
        CurrentContext current(context_);
        DevGui::Detail::CloseOpenGroups();
        ImGui::Render();
        drawn_ = ImGui::GetDrawData();
        lastItems_ = std::move(items_);
        // A moved-from vector has unspecified contents, so it is emptied explicitly.
        items_.clear();
    }
    return drawn_;
}

} // namespace Engine
