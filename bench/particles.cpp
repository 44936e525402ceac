// A screen full of particles: 2,000 live particles updated and drawn per frame in the
// headless software renderer. Run: ./bench_particles (the display drivers default to dummy).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "BenchGame.h"
#include "effects/Emitter.h"
#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

namespace {

constexpr int LIVE_PARTICLES = 2000;

// A soft 16 x 16 dot in a strip of four frames, the size of the game's star sprites.
gfx::ImageRef Sprite() {
  gfx::Pixmap strip;
  strip.width = 64, strip.height = 16, strip.hasAlpha = true;
  strip.rgba.resize(64 * 16 * 4);
  for (int y = 0; y < 16; y++)
    for (int x = 0; x < 64; x++) {
      const int dx = x % 16 - 8, dy = y - 8;
      uint8_t* p = &strip.rgba[(y * 64 + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(dx * dx + dy * dy < 64 ? 255 - 4 * (dx * dx + dy * dy) : 0);
    }
  auto image = gfx::CreateImage(strip, 16, 16, 4);
  image->MidHandle();
  return image;
}

// Sparkles over the whole screen that never die, so the count stays at 2,000.
TEmitter ScreenOfSparkles(int flags) {
  TEmitter e;
  e.emmFlag = flags;
  e.emmBlend = gfx::LIGHTBLEND;
  e.SetImage(Sprite());
  e.parLifeMin = e.parLifeMax = 1 << 30;
  e.parFrameStart = 0, e.parFrameEnd = 3;
  e.parZone = {800, 600};
  e.parSpeedMin = 0.1f, e.parSpeedMax = 0.5f, e.parSpread = 360;
  e.parRotationMin = -2, e.parRotationMax = 2;
  e.parScaleMin = 0.5f, e.parScaleMax = 1.5f;
  e.parAlphaStart = e.parAlphaMiddle = e.parAlphaEnd = 0.8f;
  e.parColorStart.SetiRGB(255, 220, 120);
  e.CreateParticle(LIVE_PARTICLES);
  return e;
}

void RunFrames(benchmark::State& state, int flags, bool draw) {
  rnd::Seed(7);
  TEmitter e = ScreenOfSparkles(flags);
  gfx::Stats() = {};
  for (auto _ : state) {
    e.Update();
    if (draw) {
      gfx::Cls();
      e.Draw();
      DrawWhole();
    }
  }
  state.counters["particles"] = e.ParticleCounter;
  state.counters["rotated/frame"] =
      benchmark::Counter(static_cast<double>(gfx::Stats().rotated) / state.iterations());
}

constexpr int UNROTATED = TEmitter::ALL & ~TEmitter::ANGLE & ~TEmitter::ADDPAR;
constexpr int ROTATED = TEmitter::ALL & ~TEmitter::ADDPAR;

void BM_UpdateOnly(benchmark::State& state) {
  RunFrames(state, UNROTATED, false);
}
void BM_UpdateAndDraw(benchmark::State& state) {
  RunFrames(state, UNROTATED, true);
}
void BM_UpdateAndDrawRotated(benchmark::State& state) {
  RunFrames(state, ROTATED, true);
}

BENCHMARK(BM_UpdateOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateAndDrawRotated)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  if (!display::Open(800, 600, false)) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  display::Close();
  return 0;
}
