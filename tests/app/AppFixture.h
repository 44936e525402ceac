// A headless game display on the virtual clock, with the program end caught.
#pragma once
#include <gtest/gtest.h>

#include "app/Display.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "platform/Input.h"
#include "platform/TestSeams.h"

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seams::UseVirtualClock(true, 1000);
    seams::ThrowOnEnd(true);
    input::Reset();
    InitGraphics(800, 600, 0);
    ResetFrameLoop();
    GameState = NextState = STATE_MENU;
  }
  void TearDown() override {
    seams::ClearScript();
    seams::SetFlipHook(nullptr);
  }
  // One frame of a screen loop without a screen.
  void Frame() {
    UpdateFrame();
    DrawFrame();
    WaitFrame();
  }
};
