#include "app/GameState.h"

#include "adventure/GameMap.h"
#include "adventure/Level.h"
#include "app/Display.h"
#include "app/FrameLoop.h"
#include "app/ScreenLoops.h"
#include "audio/Audio.h"
#include "boards/frame/PauseTable.h"
#include "data/GameText.h"
#include "data/Language.h"
#include "data/PakFile.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "frontend/OptionsTables.h"
#include "frontend/Title.h"
#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/System.h"

void ChangeState(uint8_t state, int fadeMusic) {
  if (state == GameState) return;
  NextState = state;
  StartFade(1);
  if (fadeMusic == 1) Music::ChangeVolume(0.0f, 350);
}

void SetState(uint8_t state) {
  if (state == GameState) return;
  GameState = state;
  NextState = state;
}

void CheckSingleInstance(const std::string& name) {
  if (sys::AcquireInstanceLock(SettingsFolder, name)) return;
  sys::Message(name + " is already running");
  sys::End(0);
}

void EmptyScreenLoop(bool fadeIn) {
  const uint8_t self = GameState;
  if (fadeIn) StartFade(0);
  while (GameState == self) {
    if (!Paused) gfx::Cls();
    UpdateFrame();
    DrawFrame();
    WaitFrame();
  }
}

void DispatchOnce() {
  switch (GameState) {
    case STATE_MENU:
      MenuLoop();
      break;
    case STATE_MAP:
      MapLoop();
      break;
    case STATE_MATCH3:
      Match3Loop();
      break;
    case STATE_COLLAPSE:
      CollapseLoop();
      break;
    case STATE_PUZZLE:
      PuzzleLoop();
      break;
    case STATE_MINIGAME:
      MinigameLoop();
      break;
    case STATE_START_COMIX:
      StartComixLoop();
      break;
    case STATE_FINAL_COMIX:
      FinalComixLoop();
      break;
    default:
      sys::DebugLog("!!! not screen !!!");
      break;
  }
}

void StartUp() {
  // Stopped while starting (before the display installs handlers of its own): nothing to save.
  sys::CatchTerminationSignals(false);
  IntroScreen = std::make_shared<TIntro>();
  SettingsFolder = sys::SettingsFolder("Palmora");
  ProfileFile = SettingsFolder + "Profile.ini";
  SettingFile = SettingsFolder + "Setting.ini";
  ResetFrameLoop();
  CheckSingleInstance("Palmora");
  DataPak = OpenPak("Data.pak");
  DefaultLanguageFolder = ReadLanguageFolder("pak::Data/Languages/Local.txt");
  LanguageFolder = DefaultLanguageFolder;
  // The adventure and its book are required: without them no stage or piece could ever pay.
  RequireXml("pak::Data/Levels/Adventure.xml", "levels");
  RequireXml("pak::Data/Map/Book.xml", "book");
  TAdventure::LoadData("pak::Data/Levels/Adventure.xml");
  LoadSettings();  // first: it holds the player's language
  UseLanguage();
  rnd::Seed(static_cast<uint32_t>(sys::Millisecs()));
  display::SetTitle(GameText.Find("GAME_TITLE"));
  InitGraphics(800, 600, FullScreen);
  // After the window: opening the sound device can take a tenth of a second.
  Audio::Init("DirectSound");
  ShowLogos("Logo/logo.xml");
  LoadLoadingScreen();
  LoadResources();
  CreateGameMap();
  CreatePauseButton();
  LoadProfile();
  Records.Load();
  SetState(STATE_MENU);
  gfx::SetBlend(gfx::ALPHABLEND);
  input::FlushMouse();
  input::FlushKeys();
  // From now on there is progress to keep: a logout or a stop saves it and ends the game, and
  // so does a failure that ends it.
  sys::CatchTerminationSignals(true);
  sys::SaveBeforeFailedEnd([] { SaveForEnd(); });
}

void RunGame() {
  StartUp();
  for (;;) DispatchOnce();
}
