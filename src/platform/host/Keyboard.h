#pragma once
// The on-screen keyboard stand-in: a screen opens it with a placeholder (and a starting text);
// the host (a test, or the window's text input) types, then finishes with done or cancel.
// One keyboard is open at a time; opening another cancels the first.
#include <cstdint>
#include <string>

namespace Host {

enum class KeyboardStatus { Closed, Visible, Done, Canceled };

class Keyboard {
  public:
    // Opens the keyboard; the handle identifies this opening.
    static std::uint64_t Open(std::string text, std::string placeholder);
    static bool visible();
    static KeyboardStatus status();
    static const std::string& text();
    static const std::string& placeholder();

    // What the host does while it is visible (ignored otherwise).
    static void SetText(std::string text);
    static void Done();
    static void Cancel();
    static void Reset();
};

// Asks the host to open an external address (a store page, a social page). Only http and
// https addresses and the store's app pages ("market://details?id=" and a package name) are
// passed on; anything else is refused (false). The calls are recorded for the program and its
// tests.
bool OpenUrl(const std::string& address);
const std::string& LastOpenedUrl();

}  // namespace Host
