/*
 * Turns canvas shapes, text runs and clip rectangles into Dear ImGui vertices. DrawCanvases hands
 * this object to UISystem, and what is drawn between BeginCanvas and EndCanvas goes into list_;
 * while list_ is null the drawing calls do nothing. Positions come in with y up, and Flip
 * subtracts them from screenHeight_, which is the display height for screen canvases and 0 for
 * those in the world. Text is first broken into measured lines, then placed by its alignment, and
 * last drawn a line at a time or, when spaced or curved, glyph by glyph.
 */
#include "engine/display/ImGuiCanvasRenderer.h"

#include "engine/display/GlTextureCache.h"
#include "engine/gui/GuiFonts.h"
#include "engine/log/Log.h"
#include "engine/resources/Asset.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <imgui.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Rasterised once at this size and scaled to every text size.
constexpr float AtlasPixels = 48;

ImU32 Packed(const Color& c) {
    return c.ToABGR();
}

// The pointers borrow from the text that was laid out, so that string must outlive the line. The
// width leaves out letter spacing, which DrawnWidth adds.
struct Line {
    const char* begin;
    const char* end;
    float width;
};

// Breaks the text into lines at newlines and, when wrapping, at the width.
std::vector<Line> LayOut(const ImFont* font, float size, const std::string& text, float wrapWidth) {
    std::vector<Line> lines;
    const char* all = text.data();
    // CalcWordWrapPositionA takes a scale, not a size: 24-pixel text in a font rasterised at 48
    // gives 0.5.
    float scale = size / font->FontSize;
    size_t start = 0;
    while (true) {
        size_t newline = text.find('\n', start);
        const char* paragraphEnd = all + (newline == std::string::npos ? text.size() : newline);
        const char* lineStart = all + start;
        // The body runs at least once, so an empty paragraph still yields an empty line: "a\n\nb"
        // gives three lines.
        do {
            const char* lineEnd = paragraphEnd;
            if (wrapWidth > 0) {
                lineEnd = font->CalcWordWrapPositionA(scale, lineStart, paragraphEnd, wrapWidth);
                // A single glyph wider than the line takes a line of its own.
                if (lineEnd == lineStart && lineStart < paragraphEnd) {
                    do {
                        ++lineEnd;
                    } while (lineEnd < paragraphEnd && (static_cast<unsigned char>(*lineEnd) & 0xC0) == 0x80);
                }
            }
            // FLT_MAX and 0 switch off ImGui's own width limit and wrapping, so the piece is
            // measured as a single line.
            float width = font->CalcTextSizeA(size, FLT_MAX, 0, lineStart, lineEnd).x;
            lines.push_back({lineStart, lineEnd, width});
            lineStart = lineEnd;
            // Spaces at a break belong to neither line; kept, they would indent the next one.
            // Spaces that end a paragraph add no line of their own.
            while (lineStart < paragraphEnd && *lineStart == ' ') {
                ++lineStart;
            }
        } while (lineStart < paragraphEnd);
        if (newline == std::string::npos) {
            return lines;
        }
        start = newline + 1;
    }
}

// The first line takes the full size and each further one a spaced step: three lines at size 20
// and spacing 1.5 take 20 + 2 * 30 = 80.
float LinesHeight(size_t count, float size, float lineSpacing) {
    return count == 0 ? 0 : size + static_cast<float>(count - 1) * size * lineSpacing;
}

// The code point starting at `c` and its length in bytes (a malformed byte counts as one).
int DecodeUtf8(const char* c, const char* end, unsigned int& codepoint) {
    const auto lead = static_cast<unsigned char>(*c);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A stray continuation byte or a sequence cut off by `end` becomes U+FFFD and takes one byte,
    // so a loop over the text still moves forward.
    if (length == 0 || end - c < length) {
        codepoint = 0xFFFD;
        return 1;
    }
    // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. For E2 80 A6 the value goes from 0x2 to 0x80 to 0x2026.
    codepoint = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        codepoint = (codepoint << 6) | (static_cast<unsigned char>(c[i]) & 0x3F);
    }
    return length;
}

// The drawn width of a line: its glyphs, plus the letter spacing between them.
float DrawnWidth(const Line& line, const UITextRun& run, float size) {
    if (run.letterSpacing == 0) {
        return line.width;
    }
    int glyphs = 0;
    for (const char* c = line.begin; c < line.end; ++c) {
        // Bytes of the form 10xxxxxx continue a character, so counting the others counts code
        // points.
        glyphs += (static_cast<unsigned char>(*c) & 0xC0) != 0x80;
    }
    // Spacing is a fraction of the text size and falls between glyphs only: five glyphs at size 20
    // with 0.1 add 4 * 2 = 8 pixels.
    return line.width + run.letterSpacing * size * static_cast<float>(std::max(0, glyphs - 1));
}

// Half a pixel of slack absorbs rounding in the measurements. In a rectangle 40 high with spacing
// 1, two lines at size 20 pass with 40, and at 21 they fail with 42.
bool Fits(const std::vector<Line>& lines, const UITextRun& run, float size) {
    if (LinesHeight(lines.size(), size, run.lineSpacing) > run.rect.height + 0.5f) {
        return false;
    }
    return std::all_of(lines.begin(), lines.end(),
                       [&](const Line& l) { return l.width <= run.rect.width + 0.5f; });
}

// The line with "…" at its end, characters (and the spaces before the ellipsis) taken off its end
// until it fits `width`; the ellipsis alone when nothing else does, and nothing at all in a frame
// too narrow for the ellipsis itself (a label squeezed to nothing shows nothing).
std::string Ellipsized(const ImFont* font, float size, const Line& line, float width) {
    const std::string ellipsis = "\u2026";
    const char* end = line.end;
    while (true) {
        const char* kept = end;
        while (kept > line.begin && kept[-1] == ' ') {
            --kept;
        }
        std::string candidate = std::string(line.begin, kept) + ellipsis;
        const bool fits =
            font->CalcTextSizeA(size, FLT_MAX, 0, candidate.data(), candidate.data() + candidate.size()).x <= width + 0.5f;
        if (fits) {
            return candidate;
        }
        if (kept == line.begin) {
            return {};
        }
        // One character back, over the continuation bytes of UTF-8.
        do {
            // `kept` is past the line's start here, since equality has just returned, so stepping
            // back stays inside the text.
            --kept;
        } while (kept > line.begin && (static_cast<unsigned char>(*kept) & 0xC0) == 0x80);
        end = kept;
    }
}

} // namespace

// Needs a current ImGui context, whose font atlas receives the fonts.
ImGuiCanvasRenderer::ImGuiCanvasRenderer(GlTextureCache& textures) : textures_(textures) {
    ImGuiIO& io = ImGui::GetIO();
    // The first font stays the developer interface's default.
    if (io.Fonts->Fonts.empty()) {
        io.Fonts->AddFontDefault();
    }
    regular_ = AddUiFont(false, AtlasPixels);
    bold_ = AddUiFont(true, AtlasPixels);
}

// Defined here, where imgui.h makes ImDrawList complete: the header only declares it, and the
// unique_ptr in OwnList needs the full type to delete it.
ImGuiCanvasRenderer::~ImGuiCanvasRenderer() = default;

void ImGuiCanvasRenderer::DrawCanvases() {
    // These entries point at lists owned by worldLists_, so they go before the lists of destroyed
    // canvases are erased. With no runtime the result stays empty.
    drawnInWorld_.clear();
    std::erase_if(worldLists_, [](const auto& entry) { return !entry.second.canvas.Get(); });
    if (!Runtime::Exists()) {
        return;
    }
    UISystem::Get().Draw(*this);
    list_ = nullptr;
}

void ImGuiCanvasRenderer::BeginCanvas(const Canvas& canvas) {
    if (canvas.drawsInScreenPixels()) {
        list_ = ImGui::GetBackgroundDrawList();
        screenHeight_ = ImGui::GetIO().DisplaySize.y;
        return;
    }
    OwnList& own = worldLists_[canvas.GetInstanceID()];
    if (!own.list) {
        own.canvas = const_cast<Canvas*>(&canvas);
        own.list = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
    }
    list_ = own.list.get();
    // This list is outside ImGui's own frame, so it is reset by hand. The reset also empties the
    // clip and texture stacks, and both need an entry before anything is drawn; the clip starts
    // unbounded.
    list_->_ResetForNewFrame();
    list_->PushClipRect(ImVec2(-FLT_MAX, -FLT_MAX), ImVec2(FLT_MAX, FLT_MAX), false);
    list_->PushTextureID(ImGui::GetIO().Fonts->TexID);
    // ImGui's y runs down: the plane's y is its negation.
    screenHeight_ = 0;
    // Undoes Flip: a point at plane y 30 is stored as -30, and this matrix makes it 30 again
    // before planeToWorldMatrix places it.
    Matrix4x4 flip;
    flip.m[1][1] = -1;
    drawnInWorld_.push_back({&canvas, list_, canvas.planeToWorldMatrix() * flip});
}

void ImGuiCanvasRenderer::EndCanvas() {
    list_ = nullptr;
}

void ImGuiCanvasRenderer::Shape(const std::vector<UIVertex>& fan, const Color& color,
                                const Texture2D* texture) {
    if (!list_ || fan.size() < 3) {
        return;
    }
    // Without a texture the shape samples the white pixel of the font atlas, so the vertex colour
    // comes out unchanged and the shape can share a draw call with text.
    ImTextureID id = texture ? reinterpret_cast<ImTextureID>(static_cast<intptr_t>(textures_.Name(*texture)))
                             : ImGui::GetIO().Fonts->TexID;
    ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    ImU32 col = Packed(color);
    int count = static_cast<int>(fan.size());
    list_->PushTextureID(id);
    // The reserved counts must match what is written below. Five points make three triangles,
    // (0,1,2), (0,2,3) and (0,3,4), so nine indices and five vertices.
    list_->PrimReserve((count - 2) * 3, count);
    // Read after PrimReserve, which may start a new vertex offset, and before PrimWriteVtx, which
    // advances the index.
    auto base = static_cast<ImDrawIdx>(list_->_VtxCurrentIdx);
    for (int i = 1; i + 1 < count; ++i) {
        list_->PrimWriteIdx(base);
        list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
    for (const UIVertex& v : fan) {
        ImVec2 uv = texture ? ImVec2(v.uv.x, v.uv.y) : white;
        list_->PrimWriteVtx(ImVec2(v.position.x, Flip(v.position.y)), uv, col);
    }
    list_->PopTextureID();
}

void ImGuiCanvasRenderer::Text(const UITextRun& run) {
    if (!list_ || run.text.empty()) {
        return;
    }
    ImFont* font = run.style == FontStyle::Bold && bold_ ? bold_ : regular_;
    if (!font) {
        font = ImGui::GetFont();
    }
    // At least 1, because LayOut takes 0 to mean no wrapping.
    float wrap = run.horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(1.0f, run.rect.width) : 0;
    float size = run.fontPixels;
    std::vector<Line> lines;
    if (run.bestFit) {
        // The largest whole size that fits, searched between the limits.
        int low = static_cast<int>(run.minPixels), high = std::max(low, static_cast<int>(run.maxPixels));
        while (low < high) {
            // Rounds up so the search ends: with low 10 and high 11, rounding down would try 10
            // again and again. If no size fits, the minimum is used.
            int mid = (low + high + 1) / 2;
            if (Fits(LayOut(font, static_cast<float>(mid), run.text, wrap), run, static_cast<float>(mid))) {
                low = mid;
            } else {
                high = mid - 1;
            }
        }
        size = static_cast<float>(std::max(1, low));
    }
    if (size < 1) {
        return;
    }
    lines = LayOut(font, size, run.text, wrap);
    // Truncate drops the lines that end below the rectangle (the first line always shows).
    const size_t laidOut = lines.size();
    if (run.verticalOverflow == VerticalWrapMode::Truncate) {
        while (lines.size() > 1 &&
               LinesHeight(lines.size(), size, run.lineSpacing) > run.rect.height + 0.5f) {
            lines.pop_back();
        }
    }
    // A text cut short says so: its last line shown ends with an ellipsis, as much of the line
    // kept as fits beside it.
    std::string shortened;
    if (lines.size() < laidOut && wrap > 0) {
        shortened = Ellipsized(font, size, lines.back(), run.rect.width);
        // The line now points into `shortened`, which therefore lives until the drawing loop is
        // done. An empty result draws nothing.
        lines.back() = {shortened.data(), shortened.data() + shortened.size(),
                        font->CalcTextSizeA(size, FLT_MAX, 0, shortened.data(), shortened.data() + shortened.size()).x};
    }
    float height = LinesHeight(lines.size(), size, run.lineSpacing);
    // The alignment counts through a 3 by 3 grid row by row from the top left: 5 gives column 2
    // and row 1, the right edge at middle height.
    int column = static_cast<int>(run.alignment) % 3;
    int row = static_cast<int>(run.alignment) / 3;
    // The top edge of the text block, still with y up: a block 40 high centred on 100 starts at
    // 120.
    float top = row == 0   ? run.rect.yMax()
                : row == 1 ? run.rect.center().y + height / 2
                           : run.rect.yMin() + height;
    ImU32 col = Packed(run.color);
    float y = Flip(top);
    for (const Line& line : lines) {
        const float width = DrawnWidth(line, run, size);
        float x = column == 0   ? run.rect.x
                  : column == 1 ? run.rect.center().x - width / 2
                                : run.rect.xMax() - width;
        if (run.letterSpacing == 0 && run.curveRadius == 0) {
            list_->AddText(font, size, ImVec2(x, y), col, line.begin, line.end);
        } else {
            DrawShapedLine(font, size, ImVec2(x, y), width, col, line.begin, line.end, run);
        }
        y += size * run.lineSpacing;
    }
}

void ImGuiCanvasRenderer::DrawShapedLine(ImFont* font, float size, ImVec2 start, float width, ImU32 col,
                                         const char* begin, const char* end, const UITextRun& run) {
    const float scale = size / font->FontSize;
    const float spacing = run.letterSpacing * size;
    const float radius = run.curveRadius * size;
    float pen = 0;
    for (const char* c = begin; c < end;) {
        unsigned int codepoint = 0;
        const int taken = DecodeUtf8(c, end, codepoint);
        const ImFontGlyph* glyph = font->FindGlyph(static_cast<ImWchar>(codepoint));
        const float advance = glyph ? glyph->AdvanceX * scale : 0;
        // Marks where this glyph's vertices begin, so that only they are bent below. A space adds
        // none.
        const int firstVertex = list_->VtxBuffer.Size;
        list_->AddText(font, size, ImVec2(start.x + pen, start.y), col, c, c + taken);
        if (radius > 0) {
            // The glyph's centre moves onto the arc below the line's middle and turns with it.
            const ImVec2 centre(start.x + pen + advance / 2, start.y + size / 2);
            // Distance along the line becomes arc length: a glyph centred 50 pixels right of the
            // middle on a radius of 200 turns by 0.25 radians, landing about 49.5 across and 6.2
            // down.
            const float angle = (pen + advance / 2 - width / 2) / radius;
            const float cosine = std::cos(angle), sine = std::sin(angle);
            const ImVec2 moved(start.x + width / 2 + radius * sine, centre.y + radius * (1 - cosine));
            for (int i = firstVertex; i < list_->VtxBuffer.Size; ++i) {
                ImVec2& p = list_->VtxBuffer[i].pos;
                const float dx = p.x - centre.x, dy = p.y - centre.y;
                p = ImVec2(moved.x + dx * cosine - dy * sine, moved.y + dx * sine + dy * cosine);
            }
        }
        pen += advance + spacing;
        c += taken;
    }
}

void ImGuiCanvasRenderer::PushClipRect(const Rect& r) {
    if (list_) {
        // Flipping swaps the vertical edges, so yMax gives the upper corner. The last argument
        // intersects with the current clip, so a nested rectangle can only narrow it.
        list_->PushClipRect(ImVec2(r.xMin(), Flip(r.yMax())), ImVec2(r.xMax(), Flip(r.yMin())), true);
    }
}

void ImGuiCanvasRenderer::PopClipRect() {
    if (list_) {
        list_->PopClipRect();
    }
}

} // namespace Engine
