#pragma once
// Keys and pointer events of the current frame. Platform backends (or tests) queue events;
// the input step of each frame makes the queued events that frame's input.
#include <vector>

#include "platform/engine/Math.h"

namespace Engine {

enum class KeyCode { Escape, Return, Space, Backspace };  // Escape is the back key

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

    // Whether the key was pressed in this frame.
    static bool GetKeyDown(KeyCode key);
    static const std::vector<PointerEvent>& pointerEvents();
    static Vector2 pointerPosition();
    static bool pointerHeld();
    // This frame's wheel steps, and whether the letter or digit was typed in this frame.
    static float scrollDelta();
    static bool GetLetterDown(char letter);

    // The frame loop's input step and reset.
    static void BeginFrame();
    static void Reset();
};

}  // namespace Engine
