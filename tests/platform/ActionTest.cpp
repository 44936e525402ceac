// Keys and pads become the game's actions: presses counted from down events, the first one
// only showing the focus, held directions repeating, pads plugged in and out while running.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/TestSeams.h"

using namespace input;

namespace {

class ActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    seams::ClearScript();
  }
  // A key tapped inside one frame, as a fast typist does.
  static void Tap(int key) {
    OnKey(key, true);
    OnKey(key, false);
  }
  // The focus is already shown, so the next presses count.
  static void ShowFocus() {
    Tap(KEY_ESCAPE);
    ActionHit(ACT_BACK);
  }
};

TEST_F(ActionTest, KeysMapOntoActions) {
  ShowFocus();
  const struct {
    int key;
    Action action;
  } cases[] = {{KEY_UP, ACT_UP},       {KEY_DOWN, ACT_DOWN},   {KEY_LEFT, ACT_LEFT},
               {KEY_RIGHT, ACT_RIGHT}, {KEY_TAB, ACT_NEXT},    {KEY_ENTER, ACT_OK},
               {KEY_SPACE, ACT_OK},    {KEY_ESCAPE, ACT_BACK}, {KEY_A + 7, ACT_TOOL},
               {KEY_A + 1, ACT_TOOL},  {KEY_A + 13, ACT_NEW}};
  for (const auto& c : cases) {
    Tap(c.key);
    EXPECT_EQ(ActionHit(c.action), 1) << c.key;
    EXPECT_EQ(ActionHit(c.action), 0) << "read once: " << c.key;
  }
  OnKey(KEY_SHIFT, true);
  Tap(KEY_TAB);
  EXPECT_EQ(ActionHit(ACT_PREV), 1);
  EXPECT_EQ(ActionHit(ACT_NEXT), 0);
  OnKey(KEY_SHIFT, false);
}

TEST_F(ActionTest, WhatIsNotAPress) {
  ShowFocus();
  OnKey(KEY_LALT, true);  // Alt+Enter switches the display
  Tap(KEY_ENTER);
  OnKey(KEY_LALT, false);
  EXPECT_EQ(ActionHit(ACT_OK), 0);
  SpaceTypes(true);  // a name is being typed
  Tap(KEY_SPACE);
  EXPECT_EQ(ActionHit(ACT_OK), 0);
  SpaceTypes(false);
  OnKey(KEY_DOWN, true);
  OnKey(KEY_DOWN, true);  // the system's own repeat is no new press
  EXPECT_EQ(ActionHit(ACT_DOWN), 1);
  Tap(KEY_ENTER);
  Pump();
  Pump();  // a hit nobody read in the frame after it came is gone
  EXPECT_EQ(ActionHit(ACT_OK), 0);
  Tap(KEY_ENTER);
  FlushKeys();
  EXPECT_EQ(ActionHit(ACT_OK), 0);
}

TEST_F(ActionTest, FirstPressShowsTheFocusAndTheMouseHidesIt) {
  EXPECT_FALSE(FocusShown());
  Tap(KEY_DOWN);
  EXPECT_TRUE(FocusShown());
  EXPECT_EQ(ActionHit(ACT_DOWN), 0) << "the press that shows the focus moves nothing";
  Tap(KEY_DOWN);
  EXPECT_EQ(ActionHit(ACT_DOWN), 1);
  OnMouseMove(10, 10);
  EXPECT_FALSE(FocusShown());
  Tap(KEY_ENTER);  // a press is never lost to showing the focus
  EXPECT_EQ(ActionHit(ACT_OK), 1);
  OnMouseMove(10, 10);  // a click where the mouse already is moves nothing
  EXPECT_TRUE(FocusShown());
}

TEST_F(ActionTest, HeldDirectionRepeatsAfterTheDelay) {
  ShowFocus();
  for (bool pad : {false, true}) {
    if (pad)
      OnPadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    else
      OnKey(KEY_RIGHT, true);
    int hits = ActionHit(ACT_RIGHT);
    for (int frame = 1; frame <= REPEAT_DELAY + 2 * REPEAT_EVERY; ++frame) {
      Pump();
      const int n = ActionHit(ACT_RIGHT);
      hits += n;
      EXPECT_EQ(n, frame == REPEAT_DELAY || frame == REPEAT_DELAY + REPEAT_EVERY ||
                           frame == REPEAT_DELAY + 2 * REPEAT_EVERY
                       ? 1
                       : 0)
          << "frame " << frame << (pad ? " pad" : " key");
    }
    EXPECT_EQ(hits, 4);
    if (pad)
      OnPadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    else
      OnKey(KEY_RIGHT, false);
    for (int frame = 0; frame < REPEAT_DELAY + 1; ++frame) Pump();
    EXPECT_EQ(ActionHit(ACT_RIGHT), 0) << "released: no more repeats";
  }
}

TEST_F(ActionTest, PadButtonsAndStick) {
  ShowFocus();
  const struct {
    int button;
    Action action;
  } cases[] = {{SDL_CONTROLLER_BUTTON_A, ACT_OK},
               {SDL_CONTROLLER_BUTTON_B, ACT_BACK},
               {SDL_CONTROLLER_BUTTON_X, ACT_TOOL},
               {SDL_CONTROLLER_BUTTON_Y, ACT_NEW},
               {SDL_CONTROLLER_BUTTON_START, ACT_PAUSE},
               {SDL_CONTROLLER_BUTTON_BACK, ACT_QUIT},
               {SDL_CONTROLLER_BUTTON_DPAD_UP, ACT_UP},
               {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, ACT_PREV},
               {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, ACT_NEXT}};
  for (const auto& c : cases) {
    OnPadButton(c.button, true);
    OnPadButton(c.button, false);
    EXPECT_EQ(ActionHit(c.action), 1) << c.button;
  }

  // The stick points past a threshold and lets go only well inside it.
  OnPadStick(1, 20000);
  EXPECT_EQ(ActionHit(ACT_DOWN), 1);
  OnPadStick(1, 12000);  // still pointing: no new press
  OnPadStick(1, 25000);
  EXPECT_EQ(ActionHit(ACT_DOWN), 0);
  OnPadStick(1, 2000);
  OnPadStick(1, -30000);
  EXPECT_EQ(ActionHit(ACT_UP), 1);
  OnPadStick(0, 30000);
  EXPECT_EQ(ActionHit(ACT_RIGHT), 1);
}

// A virtual pad plugged in while the game runs: its presses arrive as the game's actions, and
// pulling it out while a direction is held stops the walking.
TEST_F(ActionTest, VirtualPadHotPlug) {
  // The headless window never has the focus, without which SDL holds pad events back.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  ASSERT_TRUE(display::Open(800, 600, false));
  Pump();  // opens the pad subsystem
  ShowFocus();
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "test pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  Pump();  // the pad arrives and is opened
  SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  ASSERT_NE(stick, nullptr) << "the game opened the new pad";

  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickUpdate();
  Pump();
  EXPECT_EQ(ActionHit(ACT_OK), 1);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 0);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
  SDL_JoystickUpdate();
  Pump();
  EXPECT_EQ(ActionHit(ACT_DOWN), 1);

  SDL_JoystickDetachVirtual(index);
  for (int frame = 0; frame <= REPEAT_DELAY; ++frame) {
    Pump();
    EXPECT_EQ(ActionHit(ACT_DOWN), 0) << "frame " << frame;
  }
  display::Close();
}

}  // namespace
