// Keyboard, mouse and window events, pumped once per frame by the flip.
#pragma once
#include <cstdint>

namespace input {

// Key codes of the game (virtual-key numbering).
enum Key : int {
  KEY_BACKSPACE = 8,
  KEY_TAB = 9,
  KEY_ENTER = 13,
  KEY_SHIFT = 16,
  KEY_CONTROL = 17,
  KEY_ALT = 18,
  KEY_ESCAPE = 27,
  KEY_SPACE = 32,
  KEY_PAGEUP = 33,
  KEY_PAGEDOWN = 34,
  KEY_END = 35,
  KEY_HOME = 36,
  KEY_LEFT = 37,
  KEY_UP = 38,
  KEY_RIGHT = 39,
  KEY_DOWN = 40,
  KEY_INSERT = 45,
  KEY_DELETE = 46,
  KEY_0 = 48,
  KEY_A = 65,
  KEY_F1 = 112,
  KEY_LALT = 164,
  KEY_RALT = 165,
  KEY_COUNT = 256
};

void Pump();  // read pending platform events into the state below
// Sleeps until a platform event is pending (left for the next Pump) or `ms` have passed.
void WaitForEvent(int ms);

int KeyHit(int key);  // hits since the last query of this key
bool KeyDown(int key);
int GetChar();  // next typed character (code point) or 0
void FlushKeys();
void FlushMouse();

int MouseX();  // logical coordinates, clamped to the screen
int MouseY();
int MouseHit(int button);  // 1 left, 2 right, 3 middle: clicks since the last query
bool MouseDown(int button);
int MouseXSpeed();  // movement since the last query
int MouseYSpeed();
void ShowPointer(bool on);

bool AppSuspended();  // minimised
bool HasFocus();
bool CloseRequested();  // consumes the request

// What the keyboard and the game pads mean to the game, read as hits like keys. Arrows, Tab
// and Shift+Tab, Enter and Space, Escape, H and B, N come from the keyboard; the d-pad and the
// left stick, A, B, X, Y, Start and Back from any pad. A held direction repeats.
enum Action : int {
  ACT_UP,
  ACT_DOWN,
  ACT_LEFT,
  ACT_RIGHT,
  ACT_NEXT,         // Tab
  ACT_PREV,         // Shift+Tab
  ACT_OK,           // Enter, Space, pad A
  ACT_BACK,         // Escape, pad B
  ACT_TOOL,         // the hammer or the bin: H, B, pad X
  ACT_NEW,          // a new piece: N, pad Y
  ACT_PAUSE,        // pad Start
  ACT_QUIT,         // pad Back
  ACT_FULL_SCREEN,  // Alt+Enter
  ACT_COUNT
};

// Frames a direction is held before it repeats, and frames between repeats.
constexpr int REPEAT_DELAY = 24, REPEAT_EVERY = 6;

// Hits of the action, read in the frame after the pump that took them in (unread, they are
// dropped by the next pump); reading consumes them.
int ActionHit(Action a);
// Whether the keyboard focus is shown: from the first action until the mouse moves. The press
// that shows it moves nothing.
bool FocusShown();
// While a name is typed, Space is a letter and not a press.
void SpaceTypes(bool on);

// Event sinks used by the platform pump and by scripted test input.
void OnKey(int key, bool down);
void OnChar(int codepoint);
void OnMouseMove(int x, int y);  // logical coordinates, clamped here
void OnMouseButton(int button, bool down);
void OnFocus(bool focused);
void OnMinimised(bool minimised);
void OnCloseRequest();
// A pad button (SDL_GameControllerButton numbering) or the left stick's direction.
void OnPadButton(int button, bool down);
void OnPadStick(int axis, int value);  // 0 x, 1 y; -32768 .. 32767
void Reset();

}  // namespace input
