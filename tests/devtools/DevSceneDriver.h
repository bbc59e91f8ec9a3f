#pragma once
// What the developer-scene tests do in the window's place, in a file of its own: the local game
// server's headers (OpenSSL's global UI) and the UI toolkit's cannot meet in one file.
#include <string>

namespace DevScenesTesting {

// Opens the developer scene as --dev-scene does and runs a frame; false (with the reason) when
// it does not open or has no GUI.
bool OpenScene(const std::string& name, std::string* error);
// Presses and releases the pointer, through the UI camera, on the button of that caption where
// the GUI drew it in the last frame, then runs a frame; false when there is no such button.
bool PressButton(const std::string& caption);
// Every label of the last frame, one a line.
std::string LabelTexts();
// Forgets the pointer's press history.
void ResetPointer();

}  // namespace DevScenesTesting
