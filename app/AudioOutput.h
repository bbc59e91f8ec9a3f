#pragma once
// What the player hears: the window plays through the audio output (SDL_mixer); a headless run
// keeps the silent recording device unless asked for the output (--audio).
namespace App {

// With `wanted`, puts the audio output in place as the engine's audio device. Where none can be
// opened it says so once and the game plays silently. True when the output is open.
bool OpenAudioOutput(bool wanted);

}  // namespace App
