/*
 * Collects input events and hands them to the game one frame at a time. The Queue calls append to
 * the queued half of one shared State under its mutex; BeginFrame moves that half into the frame
 * half, which the getters read without locking. The getters and UseKey therefore belong on the
 * thread that runs BeginFrame. An event queued after BeginFrame waits for the next one.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <mutex>

namespace Engine {

namespace {
struct State {
    // Backends may queue from their own thread; the frame takes the queue on the main thread.
    std::mutex mutex;
    std::vector<KeyCode> queued_keys;
    std::vector<PointerEvent> queued_pointer;
    std::vector<char> queued_letters;
    std::string queued_text;
    std::string text;
    float queued_scroll = 0;
    std::vector<KeyCode> keys;
    std::vector<char> letters;
    float scroll = 0;
    std::vector<PointerEvent> pointer;
    // Position and held flag carry over between frames, unlike the lists, which BeginFrame
    // replaces.
    Vector2 position;
    bool held = false;
};
State& TheState() {
    static State state;
    return state;
}
}  // namespace

void Input::QueueKey(KeyCode key) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.queued_keys.push_back(key);
}

void Input::QueuePointer(PointerEvent event) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.queued_pointer.push_back(event);
}

void Input::QueueScroll(float steps) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    // Steps add up until the next frame: 1, 1 and -0.5 arrive as one delta of 1.5.
    s.queued_scroll += steps;
}

void Input::QueueLetter(char letter) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.queued_letters.push_back(letter);
}

void Input::QueueText(std::string_view utf8) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.queued_text.append(utf8);
}

const std::string& Input::typedText() {
    return TheState().text;
}

float Input::scrollDelta() {
    return TheState().scroll;
}

bool Input::GetLetterDown(char letter) {
    const auto& letters = TheState().letters;
    return std::find(letters.begin(), letters.end(), letter) != letters.end();
}

bool Input::GetKeyDown(KeyCode key) {
    const auto& keys = TheState().keys;
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void Input::UseKey(KeyCode key) {
    auto& keys = TheState().keys;
    // The queue keeps repeats, so every copy of the key has to go before GetKeyDown returns false.
    keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
}

const std::vector<PointerEvent>& Input::pointerEvents() {
    return TheState().pointer;
}

Vector2 Input::pointerPosition() {
    return TheState().position;
}

bool Input::pointerHeld() {
    return TheState().held;
}

void Input::BeginFrame() {
    State& s = TheState();
    {
        std::lock_guard lock(s.mutex);
        s.keys = std::move(s.queued_keys);
        s.pointer = std::move(s.queued_pointer);
        s.letters = std::move(s.queued_letters);
        s.text = std::move(s.queued_text);
        // A moved-from string or vector has unspecified content, so each queue is cleared before
        // it is filled again.
        s.queued_text.clear();
        s.scroll = s.queued_scroll;
        s.queued_keys.clear();
        s.queued_pointer.clear();
        s.queued_letters.clear();
        s.queued_scroll = 0;
    }
    // Replayed in order: a Down and an Up in the same frame leave held false, though both stay in
    // the event list.
    for (const auto& e : s.pointer) {
        s.position = e.position;
        if (e.kind == PointerEvent::Kind::Down) s.held = true;
        if (e.kind == PointerEvent::Kind::Up) s.held = false;
    }
}

void Input::Reset() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.queued_keys.clear();
    s.queued_pointer.clear();
    s.keys.clear();
    s.pointer.clear();
    s.queued_letters.clear();
    s.letters.clear();
    s.queued_text.clear();
    s.text.clear();
    s.queued_scroll = s.scroll = 0;
    s.position = {};
    s.held = false;
}

}  // namespace Engine
