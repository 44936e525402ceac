// A headless game display on the virtual clock, with the program end caught.
#pragma once
#include <gtest/gtest.h>

#include "app/Display.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "platform/Input.h"
#include "platform/TestSeams.h"
#include "support/HeadlessDisplay.h"

class AppTest : public HeadlessDisplayTest {
 protected:
  void SetUp() override {
    HeadlessDisplayTest::SetUp();
    GameState = NextState = STATE_MENU;
  }
  // One frame of a screen loop without a screen.
  void Frame() {
    UpdateFrame();
    DrawFrame();
    WaitFrame();
  }
};
