// Shared set-up for the level-frame tests: a recording audio device, stand-in sounds,
// pictures and fixed-width fonts, a settings folder of the test's own, and the latched input
// of one frame.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "adventure/Level.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "audio/Audio.h"
#include "boards/frame/PauseTable.h"
#include "boards/frame/Statistic.h"
#include "boards/frame/TimeIsUp.h"
#include "data/BitmapFont.h"
#include "data/GameText.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "effects/Text.h"
#include "frontend/MenuTables.h"
#include "frontend/OptionsTables.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/TestSeams.h"
#include "support/FakeAudioDevice.h"
#include "support/Images.h"
#include "support/Input.h"
#include "support/TempAppData.h"

// A font whose every character is `advance` pixels wide, with no glyph pictures.
inline FontRef FixedFont(int advance) {
  auto f = std::make_shared<TBitmapFont>();
  f->ASCII.fill(1);
  f->Id = {0, 1};
  f->X = f->Y = f->Width = f->Height = {0, 0};
  f->XOffset = f->YOffset = {0, 0};
  f->XAdvance = {0, static_cast<uint16_t>(advance)};
  f->Page = {0, 0};
  f->FontSize = 20;
  return f;
}

// The board tests' name for a plain stand-in picture.
inline gfx::ImageRef Picture(int w, int h, int frames = 1) {
  return Strip(w, h, frames);
}

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seams::ThrowOnEnd(true);
    input::Reset();
    ResetFrameLoop();
    rnd::Seed(7);
    GameState = NextState = STATE_MATCH3;
    device = InstallFakeDevice();
    Sound::Init();
    Music::Init();
    for (audio::SoundRef* s : {&ClickSound, &WarningSound, &LevelCompleteSound,
                               &StatisticsItemSound, &FireworkSound, &TimeIsUpSound})
      *s = std::make_shared<audio::SoundData>();
    StartFont = FixedFont(20);
    WelcomeFont = FixedFont(10);
    GameText.Map = {{"LEVEL_COMPLETE", "Level complete"},
                    {"TIME_IS_UP", "Time is up"},
                    {"LEVEL", "Level"},
                    {"GAME_MODE_INFO", "Mode"}};
    PlayMode = PLAY_ADVENTURE;
    Records.Name.fill("");
    Records.Score.fill(0);
  }
  void TearDown() override {
    LevelStatistic = nullptr;
    PauseTable = nullptr;
    TimeIsUp = nullptr;
    PauseButton = nullptr;
    OptionsTable = nullptr;
    RecordsTable = nullptr;
    SelectLevel = nullptr;
    TText::TextList.clear();
    audio::InstallDevice(nullptr);
  }

  // How often the sound was started.
  int Played(const audio::SoundRef& sound) const { return device->Cues(sound); }

  static void Escape() { HitKey(input::KEY_ESCAPE); }

  FakeDevice* device = nullptr;
  TempAppData appData;  // records and profiles are written to a folder of this test's own
};
