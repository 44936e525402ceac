// One frame of the puzzle screen (logic and drawing) on a shipped level, with the real
// pictures, fonts and emitters, in the headless software renderer; the conveyor is kept full
// and a bonus of each kind waits on it, and a piece is carried over the tiles.
// Run from the folder that holds Data.pak: cd build/game && ../bench_puzzle_frame
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "adventure/Level.h"
#include "boards/puzzle/PuzzleBoard.h"
#include "boards/puzzle/PuzzleResources.h"
#include "boards/puzzle/PuzzleScreen.h"
#include "data/Profile.h"
#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Random.h"

namespace {

void StartLevel(int level) {
  PlayMode = PLAY_FREEPLAY;
  TFreePlay::ActiveGame = 2;
  TFreePlay::ActiveLevel3 = level;
  CurrentLevel = TFreePlay::GetLevel();
  rnd::Seed(7);
  PuzzleLoadLevel();
  for (int kind = 1; kind <= 3; kind++) TPiece::AddBonus(kind);
  PuzzleHeld = 0;
  input::OnMouseMove(500, 300);
}

void RunFrames(benchmark::State& state, bool draw) {
  StartLevel(static_cast<int>(state.range(0)));
  gfx::Stats() = {};
  for (auto _ : state) {
    PuzzleUpdate();
    if (!draw) continue;
    PuzzleDraw();
    display::Flip();
  }
  ReportDraws(state);
}

void BM_PuzzleUpdate(benchmark::State& state) {
  RunFrames(state, false);
}
void BM_PuzzleUpdateAndDraw(benchmark::State& state) {
  RunFrames(state, true);
}

// The two shares of a drawn frame: the animated background alone, and what stands on it.
void BM_PuzzleBackground(benchmark::State& state) {
  for (auto _ : state) {
    UpdatePuzzleFon();
    gfx::Cls();
    DrawPuzzleFon();
    DrawWhole();
  }
}
void BM_PuzzleBoardLayers(benchmark::State& state) {
  StartLevel(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    gfx::Cls();
    PuzzleDrawTiles();
    PuzzleDrawBonus();
    PuzzleDrawPanel();
    PuzzleDrawPieces();
    PuzzleDrawFX();
    DrawWhole();
  }
}

BENCHMARK(BM_PuzzleBackground)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PuzzleBoardLayers)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PuzzleUpdate)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PuzzleUpdateAndDraw)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const auto load = [] {
    RelaxMode = 1;  // the conveyor never ends the run
    LoadPuzzleResources();
  };
  return RunBoardBenchmarks(argc, argv, load, FreePuzzleResources);
}
