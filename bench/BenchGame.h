// The start-up share a screen benchmark needs: archive, texts, audio, display, loading
// screen and the global set. Run from the folder that holds Data.pak.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "app/Display.h"
#include "audio/Audio.h"
#include "boards/frame/PauseTable.h"
#include "data/GameText.h"
#include "data/PakFile.h"
#include "data/Resources.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/RenderContext.h"
#include "platform/Stream.h"

inline bool LoadGlobalSet() {
  if (files::FileType("Data.pak") != files::FILETYPE_FILE) {
    std::fprintf(stderr, "Run from the folder that holds Data.pak\n");
    return false;
  }
  DataPak = OpenPak("Data.pak");
  LanguageFolder = io::LoadText("pak::Data/Languages/Local.txt");
  GameText.Load(LanguageFolder + "Text.xml");
  Audio::Init("DirectSound");
  InitGraphics(800, 600, 0);
  LoadLoadingScreen();
  LoadResources();
  return true;
}

// Carries out the draws asked for so far, whole, as a frame drawn anew would: the layer
// benchmarks measure drawing without showing frames.
inline void DrawWhole() {
  gfx::internal::LoseScreenPicture();
  gfx::internal::SettleScreen(display::internal::Renderer());
}

// Per drawn frame: draws, rotated draws and pictures turned anew; and the bytes the kept
// turned pictures hold at the end.
inline void ReportDraws(benchmark::State& state) {
  const double n = static_cast<double>(state.iterations());
  state.counters["draws/frame"] = static_cast<double>(gfx::Stats().draws) / n;
  state.counters["rotated/frame"] = static_cast<double>(gfx::Stats().rotated) / n;
  state.counters["turned/frame"] = static_cast<double>(gfx::Stats().turned) / n;
  // the share of the screen drawn anew, where its draws changed
  state.counters["redrawn%"] =
      100.0 * static_cast<double>(gfx::Stats().redrawn) / n / (gfx::SCREEN_W * gfx::SCREEN_H);
  state.counters["keptMiB"] = static_cast<double>(gfx::KeptTurnedBytes()) / (1 << 20);
}

// The whole run of a board screen's benchmarks, headless: the global set and the pause
// button, then the board's own set through `load`, freed through `release` at the end.
inline int RunBoardBenchmarks(int argc, char** argv, void (*load)(), void (*release)()) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (!LoadGlobalSet()) return 1;
  CreatePauseButton();
  load();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  release();
  display::Close();
  return 0;
}
