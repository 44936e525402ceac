// One frame of the collapse screen (logic and drawing) on shipped levels, with the real
// pictures, fonts and emitters, in the headless software renderer; a group is clicked every
// 30 frames so the board keeps falling and refilling. The rules alone on a busy board (the
// whole 12 x 12 of level 50, with its bonus items) give the rules frames per second.
// Run from the folder that holds Data.pak: cd build/game && ../bench_collapse_frame
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "adventure/Level.h"
#include "boards/collapse/CollapseBoard.h"
#include "boards/collapse/CollapseResources.h"
#include "boards/collapse/CollapseScreen.h"
#include "data/Profile.h"
#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

namespace {

constexpr int CLICK_EVERY = 30;

void StartLevel(int level) {
  PlayMode = PLAY_FREEPLAY;
  TFreePlay::ActiveGame = 1;
  TFreePlay::ActiveLevel2 = level;
  CurrentLevel = TFreePlay::GetLevel();
  rnd::Seed(7);
  CollLoadLevel();
  CollGoal = 1 << 30;  // the level never ends, so the board keeps playing
}

// The player's next click, made straight on the board: the first group of two found.
void ClickNow() {
  for (int x = 0; x < COLL_SIZE; x++)
    for (int y = 0; y < COLL_SIZE; y++) {
      if (CollGem[x][y] <= 0) continue;
      CollHoverX = x, CollHoverY = y;
      CollFindGroup();
      if (CollGroupSize < 2) continue;
      const auto hit = CollHooks.ClickHit;
      CollHooks.ClickHit = [] { return true; };
      CollClick();
      CollHooks.ClickHit = hit;
      return;
    }
}

void RunFrames(benchmark::State& state, bool draw) {
  StartLevel(static_cast<int>(state.range(0)));
  long frames = 0;
  gfx::Stats() = {};
  for (auto _ : state) {
    if (++frames % CLICK_EVERY == 0) ClickNow();
    CollUpdate();
    if (!draw) continue;
    CollDraw();
    display::Flip();
  }
  ReportDraws(state);
}

void BM_CollUpdate(benchmark::State& state) {
  RunFrames(state, false);
}
void BM_CollUpdateAndDraw(benchmark::State& state) {
  RunFrames(state, true);
}

// The board rules alone, clicking every 30 frames: gravity, refill, rockets and beams.
void BM_CollRules(benchmark::State& state) {
  StartLevel(static_cast<int>(state.range(0)));
  long frames = 0;
  for (auto _ : state) {
    if (++frames % CLICK_EVERY == 0) ClickNow();
    CollFindGroup();
    CollClick();
    CollGravity();
    CollRefill();
    CollUpdateBonus();
  }
}

BENCHMARK(BM_CollRules)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CollUpdate)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CollUpdateAndDraw)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const auto load = [] {
    RelaxMode = 1;  // the clock never ends the run
    LoadCollapseResources();
  };
  return RunBoardBenchmarks(argc, argv, load, FreeCollapseResources);
}
