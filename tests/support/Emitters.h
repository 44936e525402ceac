// Compares every setting an effect file stores, field by field, so a swapped or lost one is
// named in the failure.
#pragma once
#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "effects/Emitter.h"

// Goes through four tables that pair a field's name with a pointer to that member, one table per
// field type, and compares got with want through the pointer. EXPECT is used rather than ASSERT,
// so one run reports all the differing fields instead of stopping at the first.
inline void ExpectSameSettings(const TEmitter& got, const TEmitter& want) {
// The name in the message and the member compared come from the same token, so they cannot drift
// apart. A field put in a table of another type does not compile.
#define PALMORA_FIELD(name) std::pair(#name, &TEmitter::name)
  const std::pair<const char*, int TEmitter::*> ints[] = {
      PALMORA_FIELD(emmFlag),      PALMORA_FIELD(emmTimer),       PALMORA_FIELD(emmTimerMin),
      PALMORA_FIELD(emmTimerMax),  PALMORA_FIELD(emmMaxParticle), PALMORA_FIELD(parLifeMin),
      PALMORA_FIELD(parLifeMax),   PALMORA_FIELD(parFrameStart),  PALMORA_FIELD(parFrameEnd),
      PALMORA_FIELD(parDirection), PALMORA_FIELD(parSpread)};
  const std::pair<const char*, float TEmitter::*> floats[] = {
      PALMORA_FIELD(parSpeedMin),       PALMORA_FIELD(parSpeedMax),
      PALMORA_FIELD(parGravityX),       PALMORA_FIELD(parGravityY),
      PALMORA_FIELD(parRotationMin),    PALMORA_FIELD(parRotationMax),
      PALMORA_FIELD(parScaleMin),       PALMORA_FIELD(parScaleMax),
      PALMORA_FIELD(parScaleDelta),     PALMORA_FIELD(parAlphaStart),
      PALMORA_FIELD(parAlphaEnd),       PALMORA_FIELD(parAlphaMiddle),
      PALMORA_FIELD(parAlphaTriggerPos)};
  const std::pair<const char*, TVector TEmitter::*> points[] = {PALMORA_FIELD(emmPos),
                                                                PALMORA_FIELD(parZone)};
  const std::pair<const char*, TColor TEmitter::*> colours[] = {PALMORA_FIELD(parColorStart),
                                                                PALMORA_FIELD(parColorEnd)};
#undef PALMORA_FIELD
  for (const auto& [name, field] : ints) EXPECT_EQ(got.*field, want.*field) << name;
  // Exact equality, with no tolerance: a value must come back bit for bit, apart from the sign of
  // zero.
  for (const auto& [name, field] : floats) EXPECT_EQ(got.*field, want.*field) << name;
  for (const auto& [name, field] : points) {
    EXPECT_EQ((got.*field).x, (want.*field).x) << name;
    EXPECT_EQ((got.*field).y, (want.*field).y) << name;
  }
  EXPECT_EQ(got.emmBlend, want.emmBlend);
  for (const auto& [name, field] : colours) {
    const TColor &g = got.*field, &w = want.*field;
    EXPECT_EQ(std::tuple(g.r, g.g, g.b), std::tuple(w.r, w.g, w.b)) << name;
    // The float components may differ by a few rounding steps, unlike r, g and b above.
    EXPECT_FLOAT_EQ(g.rf, w.rf) << name;
    EXPECT_FLOAT_EQ(g.gf, w.gf) << name;
    EXPECT_FLOAT_EQ(g.bf, w.bf) << name;
  }
}
