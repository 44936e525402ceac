// Platform-internal view of the test seams.
#pragma once
#include <map>
#include <vector>

#include "platform/TestSeams.h"

namespace seams::internal {

// Gathers the switches and records of the test seams in one object; the multimap orders scripted
// events by key and lets several share one.
struct State {
  bool virtualClock = false;
  int64_t clockMs = 0;
  std::multimap<int64_t, InputEvent> script;
  int64_t frames = 0;
  FlipHook flipHook;
  int drawEvery = 1;
  bool checkDamage = false;
  int density = 0;
  bool throwOnEnd = false;
  std::vector<std::string> messages;
};
State& Get();

}  // namespace seams::internal
