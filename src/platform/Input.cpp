/*
 * Turns SDL events, and scripted ones from the test seams, into state that a game loop reads by
 * polling. Pump is called once per frame: it repeats held directions, drains both event sources
 * through the On... handlers, then publishes the presses collected as actions for that frame. Raw
 * key hits, typed characters and mouse hits wait until they are read or flushed, while actions
 * left unread are dropped by the following pump. Keys, pad buttons and the left stick share one
 * path, Hold and Press, so menus need not know which device was used. One State behind S() holds
 * everything but the opened pads.
 */
#include "platform/Input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <utility>

#include "platform/Graphics.h"
#include "platform/RenderContext.h"
#include "platform/SeamState.h"
#include "platform/System.h"
#include "platform/TestSeams.h"

namespace input {

namespace {

struct State {
  std::array<int, KEY_COUNT> keyHits{};
  std::array<bool, KEY_COUNT> keyDown{};
  std::deque<int> chars;
  int mouseX = 0, mouseY = 0;
  // The pointer position at the last speed read or mouse flush, not a speed; MouseXSpeed and
  // MouseYSpeed subtract it from the current position.
  int lastSpeedX = 0, lastSpeedY = 0;
  // Indexed by button number 1 to 3; slot 0 stays unused.
  std::array<int, 4> mouseHits{};
  std::array<bool, 4> mouseDown{};
  bool focused = true;  // headless windows get no focus events
  bool minimised = false;
  bool closeRequested = false;
  // Presses since the last pump, and those of the pump before: a press is read in the frame
  // after the pump that took it in, or dropped.
  std::array<int, ACT_COUNT> arriving{}, actionHits{};
  // Who holds each direction (HOLD_ bits) and for how many pumps.
  std::array<uint8_t, 4> held{};
  std::array<int, 4> heldFrames{};
  std::array<int, 2> stick{};  // the left stick's direction per axis: -1, 0, 1
  bool focusShown = false;
  bool spaceTypes = false;
};

// One bit for each kind of source, so that letting go on one device does not end a hold kept by
// another.
enum : uint8_t { HOLD_KEY = 1, HOLD_PAD = 2, HOLD_STICK = 4 };

// Past this the stick points; it lets go again below the lower value.
constexpr int STICK_ON = 16000, STICK_OFF = 8000;

State& S() {
  static State s;
  return s;
}

// The first press after the mouse was in use makes the focus visible. If it is a move it stops
// there, so the player sees where the focus is before it shifts; other actions count at once. The
// test for a move relies on the enum listing the directions, ACT_NEXT and ACT_PREV ahead of the
// rest.
void Press(Action a) {
  const bool move = a <= ACT_PREV;
  if (!S().focusShown) {
    S().focusShown = true;
    if (move) return;
  }
  S().arriving[a]++;
}

// Directions are ACT_UP .. ACT_RIGHT; a fresh hold presses at once.
void Hold(int dir, uint8_t source, bool down) {
  // Only the change from no holder to some holder presses. With the key down h is 1; the pad's
  // button makes it 3 without a second press, and releasing the key leaves 2, so the direction
  // goes on repeating at its old pace.
  uint8_t& h = S().held[dir];
  const uint8_t before = h;
  h = down ? h | source : h & ~source;
  if (!before && h) {
    S().heldFrames[dir] = 0;
    Press(static_cast<Action>(dir));
  }
}

// Held directions press again after the delay, then at a steady pace.
void Repeat() {
  for (int dir = ACT_UP; dir <= ACT_RIGHT; ++dir) {
    if (!S().held[dir]) continue;
    const int n = ++S().heldFrames[dir];
    // The first repeat comes when n equals REPEAT_DELAY, as the remainder is then 0, and the next
    // ones every REPEAT_EVERY pumps after it.
    if (n >= REPEAT_DELAY && (n - REPEAT_DELAY) % REPEAT_EVERY == 0)
      Press(static_cast<Action>(dir));
  }
}

// Called by OnKey on real changes of a key's state, before keyDown is updated. Arrow keys need
// both edges, since a hold must end; the other keys act on the way down.
void KeyAction(int key, bool down) {
  switch (key) {
    case KEY_UP:
    case KEY_DOWN:
    case KEY_LEFT:
    case KEY_RIGHT: {
      // Indexed by distance from KEY_LEFT, so the key codes must run left, up, right, down without
      // a gap.
      static constexpr int dirs[] = {ACT_LEFT, ACT_UP, ACT_RIGHT, ACT_DOWN};
      Hold(dirs[key - KEY_LEFT], HOLD_KEY, down);
      return;
    }
    default:
      break;
  }
  if (!down) return;
  switch (key) {
    case KEY_TAB:
      Press(S().keyDown[KEY_SHIFT] ? ACT_PREV : ACT_NEXT);
      break;
    case KEY_ENTER:
      // Alt is judged as Enter goes down, so a quick Alt+Enter inside one frame still counts;
      // the switch shows no focus.
      if (KeyDown(KEY_ALT))
        S().arriving[ACT_FULL_SCREEN]++;
      else
        Press(ACT_OK);
      break;
    case KEY_SPACE:
      // While a text field takes spaces, the key types one without also confirming; its key hit is
      // counted either way.
      if (!S().spaceTypes) Press(ACT_OK);
      break;
    case KEY_ESCAPE:
      Press(ACT_BACK);
      break;
    case KEY_A + ('H' - 'A'):
    case KEY_A + ('B' - 'A'):
      Press(ACT_TOOL);
      break;
    case KEY_A + ('N' - 'A'):
      Press(ACT_NEW);
      break;
    default:
      break;
  }
}

// Every pad the system has, opened when it arrives and closed when it leaves.
std::map<SDL_JoystickID, SDL_GameController*>& Pads() {
  static std::map<SDL_JoystickID, SDL_GameController*> pads;
  return pads;
}

// SDL's added event carries a device index, but its removed event carries an instance id, so the
// map is keyed by the id.
void PadAdded(int deviceIndex) {
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  // SDL counts the openings of a controller. When the pad is already listed, this close gives back
  // the extra opening and the stored one stays valid.
  if (!Pads().emplace(id, pad).second) SDL_GameControllerClose(pad);
}

void PadRemoved(SDL_JoystickID id) {
  auto it = Pads().find(id);
  if (it == Pads().end()) return;
  SDL_GameControllerClose(it->second);
  Pads().erase(it);
  // A pad pulled out while held must not keep walking.
  for (int dir = ACT_UP; dir <= ACT_RIGHT; ++dir)
    S().held[dir] &= static_cast<uint8_t>(~(HOLD_PAD | HOLD_STICK));
  // Without this a new tilt in the same direction would look unchanged to OnPadStick and start no
  // hold.
  S().stick = {};
}

// Pads are opened once the display's events run.
void InitPads() {
  // Until video is up this returns without setting done, so each Pump tries again; after that the
  // subsystem is started once.
  static bool done = false;
  if (done || !SDL_WasInit(SDL_INIT_VIDEO)) return;
  done = true;
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Returns 0 for keys the game does not use, which OnKey drops. Both Shift keys share a code, as do
// both Ctrl keys and both Enter keys; the two Alt keys stay apart and are joined under KEY_ALT
// when read.
int MapKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return KEY_A + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return KEY_0 + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return KEY_F1 + (k - SDLK_F1);
  switch (k) {
    case SDLK_BACKSPACE:
      return KEY_BACKSPACE;
    case SDLK_TAB:
      return KEY_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KEY_ENTER;
    case SDLK_ESCAPE:
      return KEY_ESCAPE;
    case SDLK_SPACE:
      return KEY_SPACE;
    case SDLK_PAGEUP:
      return KEY_PAGEUP;
    case SDLK_PAGEDOWN:
      return KEY_PAGEDOWN;
    case SDLK_END:
      return KEY_END;
    case SDLK_HOME:
      return KEY_HOME;
    case SDLK_LEFT:
      return KEY_LEFT;
    case SDLK_UP:
      return KEY_UP;
    case SDLK_RIGHT:
      return KEY_RIGHT;
    case SDLK_DOWN:
      return KEY_DOWN;
    case SDLK_INSERT:
      return KEY_INSERT;
    case SDLK_DELETE:
      return KEY_DELETE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return KEY_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return KEY_CONTROL;
    case SDLK_LALT:
      return KEY_LALT;
    case SDLK_RALT:
      return KEY_RALT;
    default:
      return 0;
  }
}

// SDL numbers the middle button 2 and the right one 3; here right is 2 and middle is 3. Other
// buttons give 0, which OnMouseButton ignores.
int MapButton(uint8_t b) {
  switch (b) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 3;
    default:
      return 0;
  }
}

// Decodes one UTF-8 sequence of typed text into code points.
void QueueText(const char* text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  // The lead byte gives the top bits and the number of bytes to follow. For C3 A9, cp starts as 3
  // with one extra byte, then becomes 3 * 64 + 41 = 233.
  while (*p) {
    int cp = 0, extra = 0;
    if (*p < 0x80)
      cp = *p;
    else if ((*p & 0xE0) == 0xC0)
      cp = *p & 0x1F, extra = 1;
    else if ((*p & 0xF0) == 0xE0)
      cp = *p & 0x0F, extra = 2;
    else
      cp = *p & 0x07, extra = 3;
    ++p;
    // The continuation test also fails on the closing zero, so a sequence cut short cannot run
    // past the end of the text.
    for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i, ++p) cp = (cp << 6) | (*p & 0x3F);
    OnChar(cp);
  }
}

// Real mouse positions are in window coordinates and are converted here; scripted moves go
// straight to OnMouseMove and must already be logical.
void MoveTo(int x, int y) {
  display::internal::WindowToLogical(x, y);
  OnMouseMove(x, y);
}

void HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      OnCloseRequest();
      break;
    case SDL_KEYDOWN:
      // System key repeats bypass OnKey, so held directions repeat as actions at the pace set by
      // Repeat, not at the system's.
      if (!e.key.repeat)
        OnKey(MapKey(e.key.keysym.sym), true);
      else if (int k = MapKey(e.key.keysym.sym);
               k == KEY_BACKSPACE || k == KEY_DELETE || k == KEY_LEFT || k == KEY_RIGHT)
        S().keyHits[k]++;  // held editing keys repeat in text fields
      break;
    case SDL_KEYUP:
      OnKey(MapKey(e.key.keysym.sym), false);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      PadAdded(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      PadRemoved(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      OnPadButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        OnPadStick(e.caxis.axis, e.caxis.value);
      break;
    case SDL_TEXTINPUT:
      QueueText(e.text.text);
      break;
    case SDL_MOUSEMOTION:
      MoveTo(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // The position is updated first, so a click is read at the place where it happened even if
      // no motion event came before it.
      MoveTo(e.button.x, e.button.y);
      OnMouseButton(MapButton(e.button.button), true);
      break;
    case SDL_MOUSEBUTTONUP:
      OnMouseButton(MapButton(e.button.button), false);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          OnFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          OnFocus(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          OnMinimised(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back maximised, so this clears the flag as well.
        case SDL_WINDOWEVENT_MAXIMIZED:
          OnMinimised(false);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          OnCloseRequest();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

// Feeds the same handlers as real events, but past MapKey and MapButton: ev.a is already the
// game's own key code or button number.
void DeliverScripted(const seams::InputEvent& ev) {
  using K = seams::InputEvent;
  switch (ev.kind) {
    case K::MOVE:
      OnMouseMove(ev.a, ev.b);
      break;
    case K::BUTTON_DOWN:
      OnMouseButton(ev.a, true);
      break;
    case K::BUTTON_UP:
      OnMouseButton(ev.a, false);
      break;
    case K::KEY_DOWN:
      OnKey(ev.a, true);
      break;
    case K::KEY_UP:
      OnKey(ev.a, false);
      break;
    case K::CHAR:
      OnChar(ev.a);
      break;
    case K::FOCUS:
      OnFocus(ev.a != 0);
      break;
    case K::MINIMISE:
      OnMinimised(ev.a != 0);
      break;
    case K::CLOSE:
      OnCloseRequest();
      break;
  }
}

}  // namespace

void Pump() {
  // Runs ahead of the events, so a direction first pressed in this pump starts counting towards
  // its repeat in the next one.
  Repeat();
  InitPads();
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
  }
  auto& st = seams::internal::Get();
  // Takes the events scripted for the current frame number; they are erased once delivered, so
  // another pump in the same frame does not play them again.
  auto range = st.script.equal_range(st.frames);
  for (auto it = range.first; it != range.second; ++it) DeliverScripted(it->second);
  st.script.erase(range.first, range.second);
  // Assigns instead of adding, which is what drops the unread presses of the pump before.
  S().actionHits = std::exchange(S().arriving, {});
}

// Given no event to fill, SDL leaves the one that ended the wait in its queue for the next Pump.
// Under the virtual clock, or without video, there is nothing to wait on and the time goes to
// sys::Delay.
void WaitForEvent(int ms) {
  if (seams::VirtualClockOn() || !SDL_WasInit(SDL_INIT_VIDEO)) return sys::Delay(ms);
  SDL_WaitEventTimeout(nullptr, ms);
}

// Returns the presses since the last read and clears them: after three presses it gives 3, then 0.
// KEY_ALT reads and clears both Alt keys.
int KeyHit(int key) {
  if (key <= 0 || key >= KEY_COUNT) return 0;
  if (key == KEY_ALT) return KeyHit(KEY_LALT) + KeyHit(KEY_RALT);
  return std::exchange(S().keyHits[key], 0);
}

bool KeyDown(int key) {
  if (key <= 0 || key >= KEY_COUNT) return false;
  if (key == KEY_ALT) return S().keyDown[KEY_LALT] || S().keyDown[KEY_RALT];
  return S().keyDown[key];
}

// Returns 0 when nothing is queued; OnChar refuses values below 1, so 0 cannot be a typed
// character.
int GetChar() {
  if (S().chars.empty()) return 0;
  int c = S().chars.front();
  S().chars.pop_front();
  return c;
}

void FlushKeys() {
  S().keyHits.fill(0);
  S().keyDown.fill(false);
  S().chars.clear();
  S().arriving.fill(0);
  S().actionHits.fill(0);
  // With keyDown cleared, OnKey ignores the later release of a key still held, so its hold has to
  // end here or the direction would repeat without end. Pad and stick holds remain, as their
  // releases still arrive.
  for (uint8_t& h : S().held) h &= static_cast<uint8_t>(~HOLD_KEY);
}

int ActionHit(Action a) {
  if (a < 0 || a >= ACT_COUNT) return 0;
  // Presses delivered by a handler outside Pump are still in arriving; adding them lets them be
  // read at once, and clearing both keeps the next pump from reporting them again.
  return std::exchange(S().actionHits[a], 0) + std::exchange(S().arriving[a], 0);
}

bool FocusShown() {
  return S().focusShown;
}
void SpaceTypes(bool on) {
  S().spaceTypes = on;
}

void FlushMouse() {
  S().mouseHits.fill(0);
  S().mouseDown.fill(false);
  // Moves made before the flush do not show up in the next speed read.
  S().lastSpeedX = S().mouseX;
  S().lastSpeedY = S().mouseY;
}

int MouseX() {
  return S().mouseX;
}
int MouseY() {
  return S().mouseY;
}

int MouseHit(int button) {
  if (button < 1 || button > 3) return 0;
  return std::exchange(S().mouseHits[button], 0);
}

bool MouseDown(int button) {
  return button >= 1 && button <= 3 && S().mouseDown[button];
}

// Distance moved since the previous call, not per frame: from 100 to 130 gives 30, and a second
// call without movement gives 0. Two readers would therefore split the movement between them.
int MouseXSpeed() {
  int d = S().mouseX - S().lastSpeedX;
  S().lastSpeedX = S().mouseX;
  return d;
}

int MouseYSpeed() {
  int d = S().mouseY - S().lastSpeedY;
  S().lastSpeedY = S().mouseY;
  return d;
}

void ShowPointer(bool on) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
}

bool AppSuspended() {
  return S().minimised;
}
bool HasFocus() {
  return S().focused;
}
// Reading clears the request, so a caller that gets true must act on it or remember it.
bool CloseRequested() {
  return std::exchange(S().closeRequested, false);
}

void OnKey(int key, bool down) {
  if (key <= 0 || key >= KEY_COUNT) return;
  // A second down without an up between counts as no new hit and no new action.
  const bool fresh = down && !S().keyDown[key];
  if (fresh) S().keyHits[key]++;
  if (fresh || (!down && S().keyDown[key])) KeyAction(key, down);
  S().keyDown[key] = down;
}

void OnPadButton(int button, bool down) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Hold(ACT_UP, HOLD_PAD, down);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Hold(ACT_DOWN, HOLD_PAD, down);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Hold(ACT_LEFT, HOLD_PAD, down);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Hold(ACT_RIGHT, HOLD_PAD, down);
    default:
      break;
  }
  if (!down) return;
  static const std::map<int, Action> presses = {
      {SDL_CONTROLLER_BUTTON_A, ACT_OK},
      {SDL_CONTROLLER_BUTTON_B, ACT_BACK},
      {SDL_CONTROLLER_BUTTON_X, ACT_TOOL},
      {SDL_CONTROLLER_BUTTON_Y, ACT_NEW},
      {SDL_CONTROLLER_BUTTON_START, ACT_PAUSE},
      {SDL_CONTROLLER_BUTTON_BACK, ACT_QUIT},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, ACT_PREV},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, ACT_NEXT},
  };
  if (auto it = presses.find(button); it != presses.end()) Press(it->second);
}

// Between the two thresholds the old direction stands, so a stick resting near one does not
// flicker: 17000 gives 1, 12000 keeps 1, 7000 gives 0.
void OnPadStick(int axis, int value) {
  if (axis != 0 && axis != 1) return;
  int& dir = S().stick[axis];
  const int was = dir;
  if (value >= STICK_ON)
    dir = 1;
  else if (value <= -STICK_ON)
    dir = -1;
  else if (value > -STICK_OFF && value < STICK_OFF)
    dir = 0;
  if (dir == was) return;
  const int minus = axis == 0 ? ACT_LEFT : ACT_UP, plus = axis == 0 ? ACT_RIGHT : ACT_DOWN;
  // Both sides are told each time, so a flick from one side straight to the other also ends the
  // old hold.
  Hold(minus, HOLD_STICK, dir < 0);
  Hold(plus, HOLD_STICK, dir > 0);
}

void OnChar(int codepoint) {
  if (codepoint > 0) S().chars.push_back(codepoint);
}

void OnMouseMove(int x, int y) {
  // Letterbox bars lie outside the logical screen: clamp to its edge.
  x = std::clamp(x, 0, gfx::SCREEN_W - 1);
  y = std::clamp(y, 0, gfx::SCREEN_H - 1);
  // A click without movement comes through here too; returning early keeps the focus shown.
  if (x == S().mouseX && y == S().mouseY) return;
  S().mouseX = x;
  S().mouseY = y;
  S().focusShown = false;  // the mouse took over again
}

void OnMouseButton(int button, bool down) {
  if (button < 1 || button > 3) return;
  if (down) S().mouseHits[button]++;
  S().mouseDown[button] = down;
}

void OnFocus(bool focused) {
  S().focused = focused;
}
void OnMinimised(bool minimised) {
  S().minimised = minimised;
}
void OnCloseRequest() {
  S().closeRequested = true;
}
// Opened pads are kept outside State and stay open; the pointer returns to (0, 0) and the window
// counts as focused.
void Reset() {
  S() = State{};
}

}  // namespace input
