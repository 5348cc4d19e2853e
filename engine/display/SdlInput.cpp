/*
 * Drains SDL's event queue once per Poll and turns it into calls on the InputSystem. An event
 * passes through Dear ImGui first, whose capture flags then decide whether a new press goes on to
 * the game. fingers_ maps a finger to the touch it began, so its later motion and lift reach that
 * touch, while a finger with no entry is ignored until it presses again. Positions depend on the
 * screen size held by Application, which has to be current before Poll runs.
 */
#include "engine/display/SdlInput.h"

#include "engine/device/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Runtime.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>

namespace Engine {
namespace {

// Letters and digits map by offset, which needs both enumerations to run in sequence: SDLK_c is 2
// past SDLK_a and so lands 2 past KeyCode::A. Keycodes follow the keyboard layout, not the
// physical position. A key without a mapping gives None, which Poll does not pass on.
KeyCode KeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    switch (key) {
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_KP_ENTER:
        return KeyCode::KeypadEnter;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    default:
        return KeyCode::None;
    }
}

// Window coordinates (Y down) to screen pixels (Y up).
Vector2 ToScreen(float x, float y) {
    // In a window 600 high, a point 100 below the top edge becomes y 500.
    return {x, static_cast<float>(Application::screenHeight()) - y};
}

// SDL gives finger positions as fractions of the window, so they are scaled first: 0.25 across a
// width of 800 is 200.
Vector2 FingerPosition(const SDL_Event& event) {
    return ToScreen(event.tfinger.x * static_cast<float>(Application::screenWidth()),
                    event.tfinger.y * static_cast<float>(Application::screenHeight()));
}

} // namespace

void SdlInput::Poll(InputSystem& input) {
    ImGuiIO& io = ImGui::GetIO();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // ImGui refreshes its capture flags in NewFrame, so those read below describe its latest
        // frame, not this event.
        ImGui_ImplSDL2_ProcessEvent(&event);
        // Presses over the developer interface stay there; releases always reach the game.
        bool guiMouse = io.WantCaptureMouse;
        bool guiKeys = io.WantCaptureKeyboard || io.WantTextInput;
        switch (event.type) {
        case SDL_QUIT:
            Runtime::Current().RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Releases that happen while another window has the focus may not arrive here, so
                // held input would stick. The finger entries go too, as they name touches that
                // have just been released.
                input.ReleaseAll();
                fingers_.clear();
            } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                Runtime::Current().SetApplicationPaused(true);
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                Runtime::Current().SetApplicationPaused(false);
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Runtime::Current().SetApplicationPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Runtime::Current().SetApplicationPaused(false);
            break;
        case SDL_MOUSEMOTION:
            // Mouse events that SDL makes out of touches carry this id; taking them would count a
            // finger twice.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                input.MoveMouse(
                    ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Other buttons get -1 and are dropped below.
            int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                         : event.button.button == SDL_BUTTON_RIGHT  ? 1
                         : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                    : -1;
            if (event.button.which != SDL_TOUCH_MOUSEID && button >= 0 && !(down && guiMouse)) {
                // The pointer moves before the button changes, so the click happens at the event's
                // own position.
                input.MoveMouse(
                    ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                input.SetMouseButton(button, down);
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            if (!guiMouse) {
                input.ScrollMouse(static_cast<float>(event.wheel.y));
            }
            break;
        case SDL_FINGERDOWN:
            if (!guiMouse) {
                // Only a press accepted here makes an entry, so a finger that went down on the
                // developer interface stays unknown to the two cases below.
                fingers_[event.tfinger.fingerId] = input.BeginTouch(FingerPosition(event));
            }
            break;
        case SDL_FINGERMOTION:
            if (auto it = fingers_.find(event.tfinger.fingerId); it != fingers_.end()) {
                input.MoveTouch(it->second, FingerPosition(event));
            }
            break;
        case SDL_FINGERUP:
            if (auto it = fingers_.find(event.tfinger.fingerId); it != fingers_.end()) {
                input.EndTouch(it->second, FingerPosition(event));
                // Forgotten once lifted, so a later press with the same finger id begins a new
                // touch.
                fingers_.erase(it);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = event.type == SDL_KEYDOWN;
            if (down && guiKeys) {
                break;
            }
            KeyCode key = KeyOf(event.key.keysym.sym);
            // A held key sends repeated key-down events; skipping them leaves one press until the
            // release.
            if (key != KeyCode::None && !event.key.repeat) {
                input.SetKey(key, down);
            }
            // Editing keys also reach text fields, repeats included.
            if (down && key == KeyCode::Backspace) {
                // SDL sends no text event for Backspace or Return, so their characters are
                // supplied here.
                input.TypeText("\b");
            } else if (down && (key == KeyCode::Return || key == KeyCode::KeypadEnter)) {
                input.TypeText("\n");
            }
            break;
        }
        case SDL_TEXTINPUT:
            if (!guiKeys) {
                input.TypeText(event.text.text);
            }
            break;
        default:
            break;
        }
    }
}

} // namespace Engine
