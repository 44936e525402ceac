// The menu's tables on a fresh settings folder, with plain pictures of the real sizes,
// scripted mouse and keyboard and the texts they read.
#pragma once
#include <gtest/gtest.h>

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
#include "platform/TestSeams.h"
#include "support/Images.h"
#include "support/Input.h"
#include "support/TempAppData.h"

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
    seams::ThrowOnEnd(false);
    seams::UseVirtualClock(false);
  }

  TempAppData appData;
};
