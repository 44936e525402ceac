// The one seedable random generator of the game.
#pragma once
#include <cstdint>

namespace rnd {

void Seed(uint32_t seed);
int Rand(int lo, int hi);         // uniform over lo..hi inclusive (order-insensitive)
float RandF(float lo, float hi);  // uniform in [lo, hi)
double Rnd();                     // uniform in [0, 1)

}  // namespace rnd
