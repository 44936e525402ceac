// The menu's tables on a fresh settings folder, with plain pictures of the real sizes,
// scripted mouse and keyboard and the texts they read.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "adventure/Level.h"
#include "adventure/ScoreCoin.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "audio/Audio.h"
#include "data/GameText.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "frontend/Menu.h"
#include "frontend/MenuTables.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "platform/TestSeams.h"

inline gfx::ImageRef Strip(int w, int h, int frames = 1) {
  gfx::Pixmap pm;
  pm.width = w * frames;
  pm.height = h;
  pm.hasAlpha = true;
  pm.rgba.assign(size_t(pm.width) * h * 4, 255);
  return gfx::CreateImage(pm, w, h, frames);
}

inline gfx::ImageRef Centred(int w, int h) {
  auto img = Strip(w, h);
  img->MidHandle();
  return img;
}

// Moves the mouse and, optionally, latches a left click for this frame.
inline void Mouse(int x, int y, bool click = false) {
  input::OnMouseMove(x, y);
  if (click) {
    input::OnMouseButton(1, true);
    input::OnMouseButton(1, false);
  }
  UpdateMouse();
}

inline void Type(char32_t c) {
  input::OnChar(static_cast<int>(c));
}

inline void HitKey(int key) {
  input::OnKey(key, true);
  input::OnKey(key, false);
}

// One frame of a table or screen object: its update, then its draw (which places widgets).
template <typename T>
void Frame(T& t) {
  t.Update();
  t.Draw();
}

// Frames until the object comes to rest (state 1) or the limit is reached.
template <typename T>
int SlideIn(T& t, int limit = 100) {
  int frames = 0;
  Mouse(0, 0);
  while (t.state != 1 && frames < limit) Frame(t), ++frames;
  return frames;
}

class MenuTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seams::ThrowOnEnd(true);
    seams::UseVirtualClock(true);
    std::string pattern =
        (std::filesystem::temp_directory_path() / "palmora-tables-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    appData = pattern;
    setenv("APPDATA", appData.c_str(), 1);
    SettingsFolder = sys::SettingsFolder("Palmora");
    ProfileFile = SettingsFolder + "Profile.ini";
    SettingFile = SettingsFolder + "Setting.ini";

    input::Reset();
    ResetFrameLoop();
    GameState = STATE_MENU;
    PlayerName.clear();
    ResetProfile();
    GameText.Map = {{"PLAYER", "Player"}, {"LEVEL", "Level"}, {"GAME_MODE_INFO", "Mode?"}};
    for (int n = 1; n <= 7; ++n)
      GameText.Map["TROPHY_" + std::to_string(n)] = "T" + std::to_string(n);

    for (auto* img : {&ImgBtnOk, &ImgBtnNew, &ImgBtnCancel, &ImgBtnDelete})
      *img = Strip(142, 56, 3);
    ImgBtnRelax = ImgBtnTimed = Strip(142, 56, 2);
    ImgSliderBack = Strip(236, 20);
    ImgSlider = Strip(20, 20);
    ImgCheckBox = Strip(32, 32, 2);
    ImgBtnSLBack = Strip(142, 104, 2);
    ImgBtnSLPlay = Strip(142, 104, 2);
    ImgBtnArrowL = Strip(32, 32, 3);
    ImgBtnArrowR = Strip(32, 32, 3);
    for (int n = 1; n <= 3; ++n) ImgFoto[n] = Centred(150, 150);
    for (int n = 1; n <= 7; ++n) ImgTrophy[n] = Centred(60, 80);
  }

  void TearDown() override {
    FreeMenuTables();
    MenuTable.reset();
    std::filesystem::remove_all(appData);
    unsetenv("APPDATA");
    seams::ThrowOnEnd(false);
    seams::UseVirtualClock(false);
  }

  // A stored player with a score of its own. The profile file exists first, as after
  // start-up: the save that creates it starts from the new-player values.
  static void MakePlayer(const std::string& name, int score) {
    PlayerName.clear();
    SaveProfile();
    PlayerName = name;
    ResetProfile();
    Score::Set(score);
    SaveProfile();
  }

  std::filesystem::path appData;
};
