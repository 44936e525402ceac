// Frame cost of the screens in the software renderer, with the real start-up resources: the
// whole main menu frame (its table shown, presented as the game does) and each layer of its
// background. Headless by default; SDL_VIDEODRIVER=x11 under an X server presents for real.
// The match3 screen has its own program (bench_match3_frame).
// Run from the folder that holds Data.pak: cd build/game && ../bench_screens
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "BenchGame.h"
#include "app/Display.h"
#include "audio/Audio.h"
#include "data/GameText.h"
#include "data/PakFile.h"
#include "data/Resources.h"
#include "frontend/Backgrounds.h"
#include "frontend/Menu.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "platform/Stream.h"

namespace {

// The menu as the player first sees it after the intro: background, buttons, title, main table.
void BM_MenuFrame(benchmark::State& state) {
  rnd::Seed(7);
  MenuInit();
  ShowMenuTable();
  gfx::Stats() = {};
  for (auto _ : state) {
    MenuUpdate();
    MenuDraw();
    display::Flip();
  }
  ReportDraws(state);
  MenuFree();
}

// One layer of the menu background on its own (0: sea, sky, palm; 1: butterflies, grass).
void BM_MenuFonLayer(benchmark::State& state) {
  const int layer = static_cast<int>(state.range(0));
  rnd::Seed(7);
  gfx::Stats() = {};
  for (auto _ : state) {
    UpdateMenuFon();
    DrawMenuFon(layer);
    DrawWhole();
  }
  ReportDraws(state);
}

BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuFonLayer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (!LoadGlobalSet()) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  display::Close();
  return 0;
}
