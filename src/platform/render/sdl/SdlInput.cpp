/*
 * PumpEvents empties SDL's event queue and sends each event it handles one of two ways. Input is
 * queued on Engine::Input at once, in the order it arrived, while window matters and the
 * screenshot key are only raised as flags in the returned PumpResult. The flags start false on
 * every call and cover the whole batch, so several resizes in one pump read as one. Pointer
 * positions are mapped with the caller's letterbox, which must therefore describe the window as it
 * is now.
 */
#include "platform/render/sdl/SdlInput.h"

#include <SDL.h>

#include "platform/engine/Input.h"

namespace Render {

namespace {

void QueuePointer(Engine::PointerEvent::Kind kind, const Letterbox& box, float x, float y) {
    Engine::Input::QueuePointer({kind, box.ToDesign({x, y})});
}

}  // namespace

PumpResult PumpEvents(const Letterbox& box) {
    PumpResult result;
    SDL_Event e;
    // SDL_PollEvent does not wait: the loop ends as soon as the queue is empty. SDL wants it
    // called on the thread that set up video.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                result.quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) result.resized = true;
                // What the window showed may be gone: the next frame draws whatever it lists.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    result.exposed = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Touches land here too, since SDL by default reports them as left-button mouse
                // events as well.
                if (e.button.button == SDL_BUTTON_LEFT)
                    QueuePointer(Engine::PointerEvent::Kind::Down, box, static_cast<float>(e.button.x),
                                 static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    QueuePointer(Engine::PointerEvent::Kind::Up, box, static_cast<float>(e.button.x),
                                 static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEMOTION:
                QueuePointer(Engine::PointerEvent::Kind::Move, box, static_cast<float>(e.motion.x),
                             static_cast<float>(e.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                // A sideways wheel (or a trackpad's horizontal swipe) scrolls too; flipped
                // wheels report their steps the other way round.
                float steps = static_cast<float>(e.wheel.y != 0 ? e.wheel.y : -e.wheel.x);
                // Turned round after the axis is chosen, so it covers both: a sideways wheel.x of
                // 2 with wheel.y 0 gives -2, and 2 when flipped. When both axes moved, the
                // vertical one wins.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
                Engine::Input::QueueScroll(steps);
                break;
            }
            case SDL_TEXTINPUT:
                Engine::Input::QueueText(e.text.text);
                break;
            case SDL_KEYDOWN:
                // A held key repeats as further SDL_KEYDOWN events, and each is queued again. A
                // key that types a character also arrives as SDL_TEXTINPUT.
                switch (e.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK:
                        Engine::Input::QueueKey(Engine::KeyCode::Escape);
                        break;
                    case SDLK_RETURN:
                        Engine::Input::QueueKey(Engine::KeyCode::Return);
                        break;
                    case SDLK_SPACE:
                        Engine::Input::QueueKey(Engine::KeyCode::Space);
                        break;
                    case SDLK_BACKSPACE:
                        Engine::Input::QueueKey(Engine::KeyCode::Backspace);
                        break;
                    case SDLK_TAB:
                        Engine::Input::QueueKey(Engine::KeyCode::Tab);
                        break;
                    case SDLK_KP_ENTER:
                        Engine::Input::QueueKey(Engine::KeyCode::Return);
                        break;
                    case SDLK_F12:
                        result.screenshotKey = true;
                        break;
                    default:
                        // The key symbol ignores Shift, so letters come out in lower case: Shift+C
                        // has the symbol 'c', which is 2 past SDLK_a and gives 'c'. Keypad digits
                        // have symbols outside these ranges and are dropped.
                        if (e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z)
                            Engine::Input::QueueLetter(static_cast<char>('a' + (e.key.keysym.sym - SDLK_a)));
                        else if (e.key.keysym.sym >= SDLK_0 && e.key.keysym.sym <= SDLK_9)
                            Engine::Input::QueueLetter(static_cast<char>('0' + (e.key.keysym.sym - SDLK_0)));
                        break;
                }
                break;
            default:
                break;
        }
    }
    return result;
}

}  // namespace Render
