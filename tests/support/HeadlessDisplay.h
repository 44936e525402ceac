// The 800 x 600 game display opened on the dummy video driver, on the virtual clock, with
// the program end caught and the input and frame loop fresh.
#pragma once
#include <gtest/gtest.h>

#include "app/Display.h"
#include "app/FrameLoop.h"
#include "platform/Input.h"
#include "platform/TestSeams.h"

inline void OpenHeadlessDisplay() {
  seams::UseVirtualClock(true, 1000);
  seams::ThrowOnEnd(true);
  input::Reset();
  InitGraphics(800, 600, 0);
  ResetFrameLoop();
}

// A test on the headless display; scripted input and flip hooks end with it.
class HeadlessDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenHeadlessDisplay(); }
  void TearDown() override {
    seams::ClearScript();
    seams::SetFlipHook(nullptr);
  }
};
