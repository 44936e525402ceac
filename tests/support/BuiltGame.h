// For tests on the built archive: the start-up the game makes before its screens, on the
// virtual clock, and a look at a captured screen.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "app/Display.h"
#include "app/FrameLoop.h"
#include "audio/Audio.h"
#include "boards/frame/PauseTable.h"
#include "data/GameText.h"
#include "data/PakFile.h"
#include "data/Resources.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Stream.h"
#include "platform/TestSeams.h"

// Archive, texts, audio, display, loading screen, the global set and the pause button, with
// the clock and the dice as a test wants them. Run from the folder that holds Data.pak.
inline void StartOnBuiltArchive(uint32_t seed = 7) {
  seams::UseVirtualClock(true, 1000);
  seams::ThrowOnEnd(true);
  input::Reset();
  rnd::Seed(seed);
  DataPak = OpenPak("Data.pak");
  LanguageFolder = io::LoadText("pak::Data/Languages/Local.txt");
  GameText.Load(LanguageFolder + "Text.xml");
  Audio::Init("DirectSound");
  InitGraphics(800, 600, 0);
  ResetFrameLoop();
  LoadLoadingScreen();
  LoadResources();
  CreatePauseButton();
}

// Red, green and blue of a pixel of a captured screen.
inline std::array<int, 3> PixelAt(const std::vector<uint8_t>& rgba, int x, int y) {
  const size_t at = (size_t(y) * 800 + x) * 4;
  return {rgba[at], rgba[at + 1], rgba[at + 2]};
}
