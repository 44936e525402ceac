/*
 * Holds the switches and recordings of the test hooks in one State object. The setters store a
 * value there and the queries read it back, so a setting stays in force until it is set again or
 * cleared.
 */
#include "platform/TestSeams.h"

#include "platform/SeamState.h"

namespace seams {

namespace internal {
// Built on the first call, so the state exists however early a hook is used.
State& Get() {
  static State state;
  return state;
}
}  // namespace internal

using internal::Get;

void UseVirtualClock(bool on, int64_t startMs) {
  Get().virtualClock = on;
  Get().clockMs = startMs;
}
bool VirtualClockOn() {
  return Get().virtualClock;
}
void AdvanceClock(int64_t ms) {
  Get().clockMs += ms;
}

void ScriptAt(int64_t frame, InputEvent ev) {
  Get().script.emplace(frame, ev);
}
void ClearScript() {
  Get().script.clear();
}
int64_t FrameCount() {
  return Get().frames;
}
void ResetFrameCount() {
  Get().frames = 0;
}

void SetFlipHook(FlipHook hook) {
  Get().flipHook = std::move(hook);
}

void DrawOneFrameIn(int n) {
  Get().drawEvery = n;
}
bool DrawsFrame() {
  // With n = 3, frames 0, 3 and 6 are drawn. Testing for n <= 1 first also keeps a zero out of the
  // modulo.
  return Get().drawEvery <= 1 || Get().frames % Get().drawEvery == 0;
}

void CheckDamage(bool on) {
  Get().checkDamage = on;
}

void ForceDensity(int density) {
  Get().density = density;
}

void ThrowOnEnd(bool on) {
  Get().throwOnEnd = on;
}
bool ThrowOnEndOn() {
  return Get().throwOnEnd;
}
std::vector<std::string>& Messages() {
  return Get().messages;
}

}  // namespace seams
