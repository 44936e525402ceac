// The start-up share a screen benchmark needs: archive, texts, audio, display, loading
// screen and the global set. Run from the folder that holds Data.pak.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/Display.h"
#include "audio/Audio.h"
#include "data/GameText.h"
#include "data/PakFile.h"
#include "data/Resources.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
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

// Per drawn frame: draws, rotated draws and pictures turned anew; and the bytes the kept
// turned pictures hold at the end.
inline void ReportDraws(benchmark::State& state) {
  const double n = static_cast<double>(state.iterations());
  state.counters["draws/frame"] = static_cast<double>(gfx::Stats().draws) / n;
  state.counters["rotated/frame"] = static_cast<double>(gfx::Stats().rotated) / n;
  state.counters["turned/frame"] = static_cast<double>(gfx::Stats().turned) / n;
  state.counters["keptMiB"] = static_cast<double>(gfx::KeptTurnedBytes()) / (1 << 20);
}
