#pragma once
// Keys and pointer events of the current frame. Platform backends (or tests) queue events;
// the input step of each frame makes the queued events that frame's input.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine {

// Escape is the back key. Letters and digits run in order, so A + n is the n-th letter.
enum class KeyCode {
    Escape,
    Return,
    Space,
    Backspace,
    Menu,
    Tab,
    LeftBracket,
    RightBracket,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Numlock,
    CapsLock,
    ScrollLock,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    LeftCommand,
    RightCommand,
    LeftWindows,
    RightWindows,
    AltGr,
    Help,
    Print,
    SysReq,
    Break,
    JoystickButton1,
};

struct PointerEvent {
    enum class Kind { Down, Up, Move };
    Kind kind = Kind::Down;
    Vector2 position;  // screen pixels, origin bottom left
};

class Input {
  public:
    static void QueueKey(KeyCode key);
    static void QueuePointer(PointerEvent event);
    // Wheel steps (positive away from the user) and typed letters and digits ('a'..'z', '0'..'9').
    static void QueueScroll(float steps);
    static void QueueLetter(char letter);
    // Text the player typed (UTF-8, as the platform's text input composed it).
    static void QueueText(std::string_view utf8);

    // Whether the key was pressed in this frame.
    static bool GetKeyDown(KeyCode key);
    // Takes the key out of this frame's keys: a text field that used Escape or Return keeps it
    // from the screen's own handling of that key.
    static void UseKey(KeyCode key);
    static const std::vector<PointerEvent>& pointerEvents();
    static Vector2 pointerPosition();
    static bool pointerHeld();
    // This frame's wheel steps, and whether the letter or digit was typed in this frame.
    static float scrollDelta();
    static bool GetLetterDown(char letter);
    // This frame's typed text, in the order it was typed; empty when nothing was typed.
    static const std::string& typedText();

    // The frame loop's input step and reset.
    static void BeginFrame();
    static void Reset();
};

}  // namespace Engine
