#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <optional>
#include <string>
#include <vector>

// The immediate-mode interface of developer screens, drawn with Dear ImGui over everything else.
// It is laid out and hit-tested by pointer in headless runs too (nothing is drawn there), so a
// developer screen works the same with scripted presses and in tests.
//
// Calls draw only during the OnGUI pass of a frame (Runtime::inGuiPass); outside it they do
// nothing and answer false. Positions and sizes are pixels of the screen with the origin at the
// top-left corner, Y down, as a GUI pass lays them out; `LastFrameItems` answers them in the
// engine's screen coordinates (origin bottom-left, Y up) as well.
//
// Layout: `BeginArea` opens a window at a rectangle; items follow one under the other, or side by
// side inside `BeginRow`. The pointer is the first touch, else the mouse.
namespace Engine::DevGui {

struct TextStyle {
    // None: the skin's text colour (white).
    std::optional<Color> color;
    // Pixels; 0: the skin's font size.
    float size = 0;
    bool bold = false;
    // Aligned left and vertically centred; otherwise centred both ways.
    bool alignLeft = false;
};

// What every screen shares (as a skin does): the font size of labels, buttons and fields, and the
// width of vertical scroll bars.
struct Skin {
    float fontSize = 20;
    float scrollbarWidth = 14;
};
Skin& CurrentSkin();

// A size of an item: a positive number is that many pixels, 0 fits the text, a negative number
// fills what is left of the line.
struct ItemSize {
    float width = 0;
    float height = 0;
};

bool InPass();

// A window at `rect`: with the box style's background when `boxed`, else transparent.
void BeginArea(const std::string& id, const Rect& rect, bool boxed);
void EndArea();
// Items side by side; with a frame around them when `boxed`.
void BeginRow(bool boxed = false);
void EndRow();
// Items one under the other (inside a row: one column of it); with a frame when `boxed`.
void BeginColumn(bool boxed = false);
void EndColumn();
// A region that scrolls, filling the area's height but `reserveBelow` pixels.
void BeginScrollView(const std::string& id, float reserveBelow = 0);
void EndScrollView();
// Empty space along the current direction.
void Space(float pixels);
// The width left on the current line.
float AvailableWidth();
// The gap between two items side by side.
float ItemSpacing();

// `id` keeps the button the same one across frames when the items before it change (log entries);
// empty: its place among the frame's items.
bool Button(const std::string& label, ItemSize size = {}, const TextStyle& style = {}, const std::string& id = {});
// A text, wrapped at `width` (0: at the end of the line).
void Label(const std::string& text, float width = 0, const TextStyle& style = {});
// A one-line text field editing `text`; answers true in a frame that changed it.
bool TextField(const std::string& id, std::string& text, float width = -1);

// A filled box with centred text over everything the interface draws, taking no input.
void OverlayBox(const Rect& rect, const std::string& text, const Color& background, const TextStyle& style = {});

// What the last finished frame laid out, in drawing order.
struct Item {
    enum class Kind { Button, Label, TextField, OverlayBox };
    Kind kind;
    // The label, text or field's id.
    std::string text;
    // In the engine's screen coordinates (origin bottom-left, Y up).
    Rect screenRect;
    // Inside its window's visible part (a scrolled-away item is not).
    bool visible = true;
};
const std::vector<Item>& LastFrameItems();
// The centre of the first visible item of that kind and text in the last finished frame, in the
// engine's screen coordinates.
std::optional<Vector2> FindItem(Item::Kind kind, const std::string& text);

} // namespace Engine::DevGui
