#pragma once
// A private X display for the window tests: an Xvfb server started once per test program on a
// display number it picks itself, DISPLAY pointing at it, stopped when the program ends. A test
// asks for it first and skips when Xvfb is not installed.
#include <string>

namespace WindowTest {

enum class DisplayState { Ready, Missing, Failed };

// Starts the server the first time (waiting at most a few seconds for it to take a display);
// `why` says what went wrong for Missing and Failed.
DisplayState RequireDisplay(std::string* why);

}  // namespace WindowTest
