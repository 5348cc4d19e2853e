#include "engine/device/Application.h"
#include "engine/display/Display.h"
#include "engine/display/ImGuiCanvasRenderer.h"
#include "engine/display/SdlInput.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

namespace Engine {
namespace {

class WindowDisplay final : public Display, public InputSource {
public:
    ~WindowDisplay() override {
        if (Runtime::Exists()) {
            InputSystem::Get().SetSource(nullptr);
        }
        canvases_.reset();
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

    bool Open(const DisplayOptions& options) {
        options_ = options;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("No window: ") + SDL_GetError());
            return false;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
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
        SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        ImGui_ImplSDL2_InitForOpenGL(window_, context_);
        ImGui_ImplOpenGL3_Init("#version 330");
        imgui_ = true;
        canvases_ = std::make_unique<ImGuiCanvasRenderer>();
        // The input system polls this window at the start of every frame, before anything reads input.
        InputSystem::Get().SetSource(this);
        return true;
    }

    bool pacesFrames() const override { return options_.vsync; }
    bool isWindowed() const override { return true; }

    void PollInput(InputSystem& input) override {
        UpdateScreenSize();
        events_.Poll(input);
    }

    void BeginFrame() override {
        UpdateScreenSize();
        if (Application::sleepTimeout() == Application::NeverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }

    void Render() override {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window_, &width, &height);
        glViewport(0, 0, width, height);
        glClearColor(0.08f, 0.08f, 0.1f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
    }

    void Gui() override {
        canvases_->DrawCanvases();
        if (options_.showFps) {
            DrawFps();
        }
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        SDL_GL_SwapWindow(window_);
    }

private:
    void UpdateScreenSize() {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        DeviceInfo& device = Runtime::Current().device();
        device.screenWidth = width;
        device.screenHeight = height;
    }

    void DrawFps() {
        // Averaged over half a second of real time so the figure can be read.
        ++framesInWindow_;
        double now = Time::realtimeSinceStartupAsDouble();
        if (now - windowStart_ >= 0.5) {
            fps_ = framesInWindow_ / (now - windowStart_);
            windowStart_ = now;
            framesInWindow_ = 0;
        }
        ImGui::SetNextWindowPos(ImVec2(8, 8));
        ImGui::SetNextWindowBgAlpha(0.4f);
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
    std::unique_ptr<ImGuiCanvasRenderer> canvases_;
    SdlInput events_;
    double windowStart_ = 0;
    int framesInWindow_ = 0;
    double fps_ = 0;
};

} // namespace

std::unique_ptr<Display> CreateWindowDisplay(const DisplayOptions& options) {
    auto display = std::make_unique<WindowDisplay>();
    if (!display->Open(options)) {
        return nullptr;
    }
    return display;
}

} // namespace Engine
