// Hooks for tests only; the game never calls these.
#pragma once
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace seams {

// Virtual clock: Millisecs() reads it and Delay() advances it instantly.
void UseVirtualClock(bool on, int64_t startMs = 0);
bool VirtualClockOn();
void AdvanceClock(int64_t ms);

// Scripted input, delivered by the pump of the given frame (frames count flips).
struct InputEvent {
  enum Kind { MOVE, BUTTON_DOWN, BUTTON_UP, KEY_DOWN, KEY_UP, CHAR, FOCUS, MINIMISE, CLOSE } kind;
  int a = 0;  // x, button, key, code point, or flag
  int b = 0;  // y
};
void ScriptAt(int64_t frame, InputEvent ev);
void ClearScript();
int64_t FrameCount();  // flips so far
void ResetFrameCount();

// Called on every flip with the frame number, before the picture is shown.
using FlipHook = std::function<void(int64_t frame)>;
void SetFlipHook(FlipHook hook);
// The 800 x 600 back buffer as RGBA bytes (valid inside the flip hook).
std::vector<uint8_t> CaptureScreen();

// Thinned drawing for long runs: with n > 1 only every n-th frame is drawn to the screen and
// presented (drawing into canvases always happens, so cached pictures stay right); the
// logic still runs every frame. n <= 1 draws every frame.
void DrawOneFrameIn(int n);
// Whether the current frame is drawn; a capture is only meaningful in such a frame.
bool DrawsFrame();

// With this on, every frame drawn is also drawn whole onto the last one, apart, and compared
// with what drawing only its changed tiles gave; a difference ends the program with a message.
void CheckDamage(bool on);

// The density of the next display opened, as if the output asked for it (0: the output decides).
void ForceDensity(int density);

// End of program: with this on, End/Fatal/MessageAndEnd throw ProgramEnded.
struct ProgramEnded : std::runtime_error {
  ProgramEnded(int s, const std::string& m) : std::runtime_error(m), status(s), message(m) {}
  int status;
  std::string message;
};
void ThrowOnEnd(bool on);
bool ThrowOnEndOn();
// Messages shown since the last clear (boxes are not opened while testing).
std::vector<std::string>& Messages();

}  // namespace seams
