// One drawn frame of the match3 screen on free-play level 1 without and with a tip on
// screen (the Shaman, the box with its text and OK button, the bobbing arrow and the glow),
// in the software renderer. The board stands still under the tip, so both runs draw a still
// board and the difference is what the tip costs.
// Run from the folder that holds Data.pak: cd build/game && ../bench_tips_frame
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "adventure/Level.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "boards/match3/Match3Resources.h"
#include "boards/match3/Match3Screen.h"
#include "data/Profile.h"
#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "side/Tips.h"

namespace {

// Free-play level 1 for a new player; with `tip`, run on until the first tip is fully shown.
void StartLevel(bool tip) {
  TipValue.fill(tip ? 1 : 0);
  PlayMode = PLAY_FREEPLAY;
  TFreePlay::ActiveGame = 0;
  TFreePlay::ActiveLevel1 = 1;
  CurrentLevel = TFreePlay::GetLevel();
  GameState = NextState = STATE_MATCH3;
  rnd::Seed(7);
  Match3LoadLevel();
  for (int frame = 0; frame < 200; frame++) Match3Update();
}

void RunFrames(benchmark::State& state, bool tip) {
  StartLevel(tip);
  if (tip && !(CurrentTutorial && CurrentTutorial->Tip)) {
    state.SkipWithError("no tip came");
    return;
  }
  gfx::Stats() = {};
  for (auto _ : state) {
    Match3Update();
    Match3Draw();
    if (CurrentTutorial) CurrentTutorial->Draw();
    display::Flip();
  }
  ReportDraws(state);
}

void BM_BoardFrame(benchmark::State& state) {
  RunFrames(state, false);
}
void BM_BoardFrameWithTip(benchmark::State& state) {
  RunFrames(state, true);
}

BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardFrameWithTip)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunBoardBenchmarks(argc, argv, LoadMatch3Resources, FreeMatch3Resources);
}
