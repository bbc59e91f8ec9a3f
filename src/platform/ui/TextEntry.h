#pragma once
// Typed text and the editing keys of a frame go to whoever has the keyboard: the on-screen
// keyboard stand-in while a screen has it open, else the selected input field. Backspace removes
// the last character, Return finishes (the keyboard's done, the field's submit), Escape cancels
// the keyboard or lets go of the field, and Tab moves to the next field of the same screen.
// Keys used here are taken out of the frame, so a screen does not also act on them.
namespace UI::TextEntry {

// Once per frame, after the pointer events (the UI camera calls it).
void ProcessFrameInput();

}  // namespace UI::TextEntry
