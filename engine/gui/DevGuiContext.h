#pragma once

#include "engine/gui/DevGui.h"
#include "engine/runtime/Runtime.h"

#include <functional>
#include <vector>

struct ImDrawData;
struct ImFont;
struct ImGuiContext;

namespace Engine {

// The Dear ImGui context of the developer interface (DevGui), one per runtime, made at its first
// use: its fonts, the pointer and keys fed from the engine's input, and the frame, begun at the
// first call of an OnGUI pass and ended in the GUI phase. The window display draws the frame's
// result over everything else; a headless run lays it out the same and draws nothing.
class DevGuiContext final : public FrameSystem {
public:
    DevGuiContext();
    ~DevGuiContext() override;
    DevGuiContext(const DevGuiContext&) = delete;
    DevGuiContext& operator=(const DevGuiContext&) = delete;

    // The current runtime's, made on first use; Find answers it only when it exists.
    static DevGuiContext& Get();
    static DevGuiContext* Find();

    ImGuiContext* context() const { return context_; }
    ImFont* font(bool bold) const;

    // Begins this frame's interface at the first call of an OnGUI pass; false outside the pass.
    bool Use();
    // Ends the frame's interface (once a frame): what it drew, or null when nothing was drawn.
    ImDrawData* Finish();
    // Ends the frame's interface; a frame that drew nothing leaves no items behind.
    void Gui() override;

    // Told when the context goes (the display frees what it made for it).
    std::function<void()> onDestroy;
    // Pixels of the drawn frame per window pixel (the window display sets it).
    float framebufferScale = 1;

    void Record(DevGui::Item item) { items_.push_back(std::move(item)); }
    const std::vector<DevGui::Item>& lastFrameItems() const { return lastItems_; }
    DevGui::Skin& skin() { return skin_; }

private:
    void Begin();

    Runtime& runtime_;
    ImGuiContext* context_ = nullptr;
    ImFont* regular_ = nullptr;
    ImFont* bold_ = nullptr;
    int64_t begunFrame_ = -1;
    int64_t finishedFrame_ = -1;
    ImDrawData* drawn_ = nullptr;
    std::vector<DevGui::Item> items_;
    std::vector<DevGui::Item> lastItems_;
    DevGui::Skin skin_;
};

namespace DevGui::Detail {
// Ends the groups a pass left open (an exception in a GUI hook), with one error logged, so that
// the frame can end. Called with the context current.
void CloseOpenGroups();
} // namespace DevGui::Detail

} // namespace Engine
