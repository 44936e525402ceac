// Shared set-up for the level-frame tests: a recording audio device, stand-in sounds,
// pictures and fixed-width fonts, and the latched input of one frame.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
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
#include "platform/AudioDevice.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/TestSeams.h"

// Plays nothing; remembers which sounds were started.
class RecordingDevice : public audio::AudioDevice {
 public:
  explicit RecordingDevice(std::vector<const audio::SoundData*>& log) : played(log) {}
  bool Open(const std::string&) override { return true; }
  bool IsOpen() const override { return true; }
  audio::Channel AllocChannel() override { return next++; }
  void Cue(audio::Channel, const audio::SoundRef& s) override { played.push_back(s.get()); }
  void Resume(audio::Channel) override {}
  void Pause(audio::Channel) override {}
  void Stop(audio::Channel) override {}
  void SetVolume(audio::Channel, float) override {}
  bool Playing(audio::Channel) const override { return false; }

 private:
  std::vector<const audio::SoundData*>& played;
  audio::Channel next = 0;
};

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

inline gfx::ImageRef Picture(int w, int h, int frames = 1) {
  gfx::Pixmap pm;
  pm.width = w * frames;
  pm.height = h;
  pm.hasAlpha = true;
  pm.rgba.assign(size_t(pm.width) * h * 4, 255);
  return gfx::CreateImage(pm, w, h, frames);
}

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seams::ThrowOnEnd(true);
    input::Reset();
    ResetFrameLoop();
    rnd::Seed(7);
    GameState = NextState = STATE_MATCH3;
    audio::InstallDevice(std::make_unique<RecordingDevice>(played));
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
    // records and profiles are written to a folder of this test's own
    std::string pattern =
        (std::filesystem::temp_directory_path() / "palmora-frame-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    SettingsFolder = pattern + "/";
    ProfileFile = SettingsFolder + "Profile.ini";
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
    std::filesystem::remove_all(folder);
    SettingsFolder = ProfileFile = "";
  }

  int Played(const audio::SoundRef& sound) const {
    return static_cast<int>(std::count(played.begin(), played.end(), sound.get()));
  }

  // Latches the input of one frame: a mouse position and optionally a left click.
  static void Mouse(int x, int y, bool click = false) {
    input::OnMouseMove(x, y);
    if (click) {
      input::OnMouseButton(1, true);
      input::OnMouseButton(1, false);
    }
    UpdateMouse();
  }
  static void Escape() {
    input::OnKey(input::KEY_ESCAPE, true);
    input::OnKey(input::KEY_ESCAPE, false);
  }

  std::vector<const audio::SoundData*> played;
  std::filesystem::path folder;
};
