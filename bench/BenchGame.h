// The start-up share a screen benchmark needs: archive, texts, audio, display, loading
// screen and the global set. Run from the folder that holds Data.pak.
#pragma once
#include <cstdio>

#include "app/Display.h"
#include "audio/Audio.h"
#include "data/GameText.h"
#include "data/PakFile.h"
#include "data/Resources.h"
#include "platform/Files.h"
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
