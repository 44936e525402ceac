#include "side/Shake.h"

#include "platform/Graphics.h"
#include "platform/Random.h"

namespace {

constexpr int JOLT_EVERY = 5;
constexpr int LAST_JOLT = 2;  // the jolt after this one ends the shake

// Pushes an offset back across the rest position.
int Jolt(int offset) {
  return offset > 0 ? offset - rnd::Rand(1, 3) : offset + rnd::Rand(1, 2);
}

}  // namespace

void TShake::Create() {
  x = y = 0;
  counter = 10;
  amount = 0;
}

void TShake::Start() {
  if (counter == 0) return;
  ++counter;
  if (counter % JOLT_EVERY == 0 && amount <= LAST_JOLT) {
    x = Jolt(x);
    y = Jolt(y);
    ++amount;
  }
  if (amount > LAST_JOLT) {
    x = y = 0;
    amount = 0;
    counter = 0;
  }
  gfx::SetOrigin(static_cast<float>(x), static_cast<float>(y));
}

void TShake::Stop() {
  if (counter != 0) gfx::SetOrigin(0.0f, 0.0f);
}
