/*
 * Draws all numbers from one shared generator with a fixed first seed, so unseeded runs repeat.
 */
#include "platform/Random.h"

#include <random>

namespace rnd {

namespace {
std::mt19937& Gen() {
  static std::mt19937 gen(12345);
  return gen;
}
}  // namespace

void Seed(uint32_t seed) {
  Gen().seed(seed);
}

int Rand(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  return std::uniform_int_distribution<int>(lo, hi)(Gen());
}

float RandF(float lo, float hi) {
  // Equal bounds take no draw and leave the sequence where it was.
  if (lo == hi) return lo;
  return lo + static_cast<float>(Rnd()) * (hi - lo);
}

double Rnd() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(Gen());
}

}  // namespace rnd
