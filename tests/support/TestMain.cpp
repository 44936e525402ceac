// Every test program runs headless, wherever it is started from.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/TestSeams.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("PALMORA_SOURCE_DIR", PALMORA_SOURCE_DIR, 0);
  // The damage-checked runs of the screens' tests: every frame drawn is compared with a whole
  // redraw.
  if (std::getenv("PALMORA_CHECK_DAMAGE")) seams::CheckDamage(true);
  // The same runs on a screen of the finer art.
  if (const char* density = std::getenv("PALMORA_TEST_DENSITY"))
    seams::ForceDensity(std::atoi(density));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
