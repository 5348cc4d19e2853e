// libepoxy's header comes before any other OpenGL header.
#include <epoxy/gl.h>

#include "engine/device/Application.h"
#include "engine/display/Display.h"
#include "engine/display/GlCanvasPass.h"
#include "engine/display/GlSceneRenderer.h"
#include "engine/display/GlTextureCache.h"
#include "engine/display/ImGuiCanvasRenderer.h"
#include "engine/display/SdlInput.h"
#include "engine/gui/DevGuiContext.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <SDL.h>
#include <algorithm>
#include <exception>
#include <imgui.h>
#include <string>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

namespace Engine {
namespace {

// A variable set to an empty string counts as unset.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Why no window a player could see can open here, or nothing. Without a display server SDL falls
// back to its offscreen or dummy driver, which draws frames nobody sees; those count only when
// asked for by name in SDL_VIDEODRIVER.
std::string NoVisibleDisplay(const char* driver) {
    const bool asked = IsSet("SDL_VIDEODRIVER");
    // Open calls this twice: with null before SDL starts, when only the environment can be judged,
    // and then with the driver SDL chose.
    if (!driver) {
        return !asked && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")
                   ? "neither DISPLAY nor WAYLAND_DISPLAY is set"
                   : "";
    }
    const std::string name = driver;
    // `asked` is tested first because SDL_getenv may return null, which must not reach the
    // comparison. SDL_VIDEODRIVER=dummy lets the dummy driver through, but not the offscreen one.
    if ((name == "offscreen" || name == "dummy") && !(asked && name == SDL_getenv("SDL_VIDEODRIVER"))) {
        return "no display server was found (DISPLAY and WAYLAND_DISPLAY are unset or unreachable), "
               "only SDL's " + name + " driver, whose window nobody sees";
    }
    return "";
}

// Owns the window, its OpenGL context and what is drawn with them, and serves as the input
// system's source. Render begins an ImGui frame that Gui ends and presents, so the two must run as
// a pair in that order.
class WindowDisplay final : public Display, public InputSource {
public:
    // Also cleans up after an Open that failed part way, hence the checks. Order matters: input
    // stops pointing here first, objects holding OpenGL names go while the context exists, then
    // the ImGui backends before their context, and the OpenGL context before its window.
    ~WindowDisplay() override {
        if (Runtime::Exists()) {
            InputSystem::Get().SetSource(nullptr);
        }
        ShutdownDeveloperInterface();
        canvasPass_.reset();
        scene_.reset();
        canvases_.reset();
        // Last of the four, because the canvas renderer keeps a reference to this cache and the
        // scene renderer was built on it.
        textures_.reset();
        if (imgui_) {
            ImGui_ImplOpenGL3_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
        }
        if (context_) {
            SDL_GL_DeleteContext(context_);
        }
        if (window_) {
            SDL_DestroyWindow(window_);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Returns false after logging the reason. What was already created stays in the members for
    // the destructor to release.
    bool Open(const DisplayOptions& options) {
        options_ = options;
        if (std::string why = NoVisibleDisplay(nullptr); !why.empty()) {
            Log::Error("No window: " + why);
            return false;
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("No window: ") + SDL_GetError());
            return false;
        }
        if (std::string why = NoVisibleDisplay(SDL_GetCurrentVideoDriver()); !why.empty()) {
            Log::Error("No window: " + why);
            return false;
        }
        // SDL reads these attributes when it creates the window and the context, so they have to
        // be set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        // Touches and the mouse stay apart: the input system makes the mouse act as a finger.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            Log::Error(std::string("No window: ") + SDL_GetError());
            return false;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) {
            Log::Error(std::string("No OpenGL context: ") + SDL_GetError());
            return false;
        }
        SDL_GL_MakeCurrent(window_, context_);
        // Acts on the current context, so it follows SDL_GL_MakeCurrent.
        SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        // With no file name ImGui neither loads nor saves window positions.
        ImGui::GetIO().IniFilename = nullptr;
        ImGui_ImplSDL2_InitForOpenGL(window_, context_);
        ImGui_ImplOpenGL3_Init("#version 330");
        // Set only once the context and both backends are up, since the destructor shuts down all
        // three on this flag.
        imgui_ = true;
        textures_ = std::make_unique<GlTextureCache>();
        // Made before the first ImGui_ImplOpenGL3_NewFrame, which uploads the font atlas; fonts
        // added later would be missing from that texture.
        canvases_ = std::make_unique<ImGuiCanvasRenderer>(*textures_);
        try {
            scene_ = std::make_unique<GlSceneRenderer>(*textures_);
            canvasPass_ = std::make_unique<GlCanvasPass>();
        } catch (const std::exception& e) {
            Log::Error(std::string("No 3-D drawing: ") + e.what());
            return false;
        }
        OpenDeveloperInterface();
        // The input system polls this window at the start of every frame, before anything reads input.
        InputSystem::Get().SetSource(this);
        return true;
    }

    bool pacesFrames() const override { return options_.vsync; }
    bool isWindowed() const override { return true; }

    void PollInput(InputSystem& input) override {
        // Comes before the events, whose positions are scaled and flipped by the screen size.
        UpdateScreenSize();
        events_.Poll(input);
    }

    void BeginFrame() override {
        UpdateScreenSize();
        // Checked in every BeginFrame, so a changed timeout takes effect with the next frame.
        if (Application::sleepTimeout() == Application::NeverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }

    // The 3-D scene first, then the canvases over it.
    void Render() override {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window_, &width, &height);
        // The backends go first: they supply the display size, the time and the font texture that
        // ImGui::NewFrame relies on.
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        // This only records geometry, so it can precede the scene: the callback below needs the
        // lists of the canvases in the world, and the screen canvases wait in ImGui's background
        // list until Gui draws them.
        canvases_->DrawCanvases();
        scene_->Draw(width, height, [this](const Camera& camera, const Matrix4x4& worldToClip) {
            canvasPass_->Draw(canvases_->worldCanvases(), camera, worldToClip);
        });
    }

    void Gui() override {
        if (options_.showFps) {
            // Has to come before ImGui::Render, which closes the frame to new windows.
            DrawFps();
        }
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        DrawDeveloperInterface();
        // Read after everything is drawn and before the swap, which leaves the back buffer's
        // contents undefined.
        if (captureNext_) {
            captureNext_ = false;
            captured_ = ReadFrame();
        }
        SDL_GL_SwapWindow(window_);
    }

    void CaptureNextFrame() override { captureNext_ = true; }

    std::string driverName() const override {
        auto text = [](GLenum name) {
            // glGetString returns null on an error, for instance without a current context, and a
            // std::string cannot be built from null.
            const GLubyte* value = glGetString(name);
            return value ? std::string(reinterpret_cast<const char*>(value)) : std::string("?");
        };
        return "OpenGL " + text(GL_VERSION) + ", " + text(GL_RENDERER);
    }

private:
    // Stores the size in window units, the ones mouse events use. On a high-density screen the
    // drawable may be 1600 wide for a window of 800, so rendering and capture ask for the drawable
    // size separately.
    void UpdateScreenSize() {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        DeviceInfo& device = Runtime::Current().device();
        device.screenWidth = width;
        device.screenHeight = height;
    }

    FrameImage ReadFrame() const {
        FrameImage image;
        SDL_GL_GetDrawableSize(window_, &image.width, &image.height);
        size_t row = static_cast<size_t>(image.width) * 4;
        std::vector<uint8_t> bottomUp(row * static_cast<size_t>(image.height));
        // Rows are packed without padding, matching the `row` bytes counted above.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        image.rgba.resize(bottomUp.size());
        for (int y = 0; y < image.height; ++y) {
            // OpenGL returns the bottom row first, so the rows are reversed: in an image three
            // rows high, output row 0 comes from row 2.
            std::copy_n(bottomUp.begin() + static_cast<long>(row) * (image.height - 1 - y), row,
                        image.rgba.begin() + static_cast<long>(row) * y);
        }
        return image;
    }

    // The developer interface has a context of its own (fed from the engine's input, so that it
    // works the same headless), drawn over everything else with its own copy of the OpenGL
    // backend's objects, made here at once so that its first frame has its font.
    void OpenDeveloperInterface() {
        DevGuiContext& dev = DevGuiContext::Get();
        // ImGui calls act on the current context, so the window's is remembered and put back once
        // the other is set up.
        ImGuiContext* window = ImGui::GetCurrentContext();
        ImGui::SetCurrentContext(dev.context());
        ImGui_ImplOpenGL3_Init("#version 330");
        ImGui_ImplOpenGL3_NewFrame();
        ImGui::SetCurrentContext(window);
        devContext_ = dev.context();
        // The callback captures this object, so ShutdownDeveloperInterface removes it again. That
        // method does nothing once devContext_ is null, so the callback and the destructor can
        // both call it.
        dev.onDestroy = [this] { ShutdownDeveloperInterface(); };
    }

    void ShutdownDeveloperInterface() {
        if (!devContext_) {
            return;
        }
        ImGuiContext* window = ImGui::GetCurrentContext();
        ImGui::SetCurrentContext(devContext_);
        ImGui_ImplOpenGL3_Shutdown();
        // If the context being shut down was itself current, none is left current.
        ImGui::SetCurrentContext(window == devContext_ ? nullptr : window);
        // The callback is cleared only if the context found is still the one set up here; another
        // context's callback is left alone.
        if (DevGuiContext* dev = DevGuiContext::Find(); dev && dev->context() == devContext_) {
            dev->onDestroy = nullptr;
        }
        devContext_ = nullptr;
    }

    void DrawDeveloperInterface() {
        DevGuiContext* dev = DevGuiContext::Find();
        // The backend was initialised for devContext_ alone, so a context that has gone or been
        // replaced is not drawn.
        if (!dev || dev->context() != devContext_) {
            return;
        }
        int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
        SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
        SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
        // A drawable of 1600 for a window of 800 gives 2. A window of zero width gets 1, which
        // avoids dividing by zero.
        dev->framebufferScale = windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1;
        ImDrawData* drawn = dev->Finish();
        if (!drawn) {
            return;
        }
        ImGuiContext* window = ImGui::GetCurrentContext();
        // The OpenGL backend keeps its objects with the ImGui context, so the matching one must be
        // current while drawing. The window's is restored for the next frame.
        ImGui::SetCurrentContext(devContext_);
        ImGui_ImplOpenGL3_RenderDrawData(drawn);
        ImGui::SetCurrentContext(window);
    }

    void DrawFps() {
        // Averaged over half a second of real time so the figure can be read.
        ++framesInWindow_;
        double now = Time::realtimeSinceStartupAsDouble();
        if (now - windowStart_ >= 0.5) {
            // Divides by the time that really passed, not by 0.5: 31 frames in 0.52 seconds give
            // 59.6, shown as 60.
            fps_ = framesInWindow_ / (now - windowStart_);
            windowStart_ = now;
            framesInWindow_ = 0;
        }
        // In the bottom-left corner, below the steering stick and beside the menu's tab bar, where
        // no screen puts a text or a control.
        ImGui::SetNextWindowPos(ImVec2(4, ImGui::GetIO().DisplaySize.y - 4), ImGuiCond_Always, ImVec2(0, 1));
        ImGui::SetNextWindowBgAlpha(0.25f);
        // The ## prefix makes the name an id with no visible label. NoInputs keeps the counter
        // from capturing the mouse, so presses over it still reach the game.
        ImGui::Begin("##fps", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                         ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                         ImGuiWindowFlags_NoFocusOnAppearing);
        ImGui::Text("%.0f FPS", fps_);
        ImGui::End();
    }

    DisplayOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool imgui_ = false;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<ImGuiCanvasRenderer> canvases_;
    std::unique_ptr<GlSceneRenderer> scene_;
    std::unique_ptr<GlCanvasPass> canvasPass_;
    bool captureNext_ = false;
    // Non-null exactly while the OpenGL backend is set up in the developer interface's context.
    ImGuiContext* devContext_ = nullptr;
    SdlInput events_;
    double windowStart_ = 0;
    int framesInWindow_ = 0;
    double fps_ = 0;
};

} // namespace

// Returns null when the window cannot be opened; destroying the half-opened display then releases
// what Open had created.
std::unique_ptr<Display> CreateWindowDisplay(const DisplayOptions& options) {
    auto display = std::make_unique<WindowDisplay>();
    if (!display->Open(options)) {
        return nullptr;
    }
    return display;
}

} // namespace Engine
