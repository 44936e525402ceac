// One frame of the match3 screen (logic and drawing) on a shipped level, with the real
// pictures, fonts and emitters, in the software renderer (drawn frames presented as the game
// does); a move is made every 30 frames so the board keeps falling and refilling.
// Run from the folder that holds Data.pak: cd build/game && ../bench_match3_frame
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "adventure/Level.h"
#include "boards/match3/Match3Board.h"
#include "boards/match3/Match3Resources.h"
#include "boards/match3/Match3Screen.h"
#include "data/Profile.h"
#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

namespace {

constexpr int MOVE_EVERY = 30;

void StartLevel(int level) {
  PlayMode = PLAY_FREEPLAY;
  TFreePlay::ActiveGame = 0;
  TFreePlay::ActiveLevel1 = level;
  CurrentLevel = TFreePlay::GetLevel();
  rnd::Seed(7);
  Match3LoadLevel();
  Match3Goal = 1 << 30;  // the level never ends, so the board keeps playing
}

// The player's next swap, made straight on the board.
void MoveNow() {
  int x = 0, y = 0, dir = 0;
  if (Match3Swapping || !Match3FindMove(x, y, dir)) return;
  const int nx = x + (dir == DIR_RIGHT) - (dir == DIR_LEFT);
  const int ny = y + (dir == DIR_DOWN) - (dir == DIR_UP);
  if (Match3CanSelect(x, y) && Match3CanSelect(nx, ny)) Match3StartSwap(x, y, nx, ny);
}

void RunFrames(benchmark::State& state, bool draw) {
  StartLevel(static_cast<int>(state.range(0)));
  long frames = 0;
  gfx::Stats() = {};
  for (auto _ : state) {
    if (++frames % MOVE_EVERY == 0) MoveNow();
    Match3Update();
    if (!draw) continue;
    Match3Draw();
    display::Flip();
  }
  if (draw) ReportDraws(state);
}

void BM_Match3Update(benchmark::State& state) {
  RunFrames(state, false);
}
void BM_Match3UpdateAndDraw(benchmark::State& state) {
  RunFrames(state, true);
}

BENCHMARK(BM_Match3Update)->Arg(1)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Match3UpdateAndDraw)->Arg(1)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const auto load = [] {
    RelaxMode = 1;  // the clock never ends the run
    LoadMatch3Resources();
  };
  return RunBoardBenchmarks(argc, argv, load, FreeMatch3Resources);
}
